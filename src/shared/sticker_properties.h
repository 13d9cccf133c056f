// Carried by every sticker: snaps it onto a holder tagged "StickerAttachmentBox" and tells the drag
// and the remover that it hangs there and may be tapped off.
#pragma once
#include "platform/services.h"
#include "shared/attachment_properties.h"

class StickerProperties : public AttachmentProperties {
  public:
    static inline engine::Ref<StickerProperties> get;
    // Sticker attachments since the process started; never reset.
    static inline std::int32_t counter = 0;

  protected:
    std::string_view HolderTag() const override { return "StickerAttachmentBox"; }
    std::int32_t CountAttachment() override { return ++counter; }
    std::int32_t Attachments() const override { return counter; }
    void BecomeLive() override { get = this; }
    void OnSnapped() override { platform::LogDebug("called"); }
};
