// Carried by every charm: snaps it onto a holder tagged "ChainAttachmentBox" and tells the drag and
// the remover that it hangs there and may be tapped off.
#pragma once
#include "shared/attachment_properties.h"

class ChainProperties : public AttachmentProperties {
  public:
    static inline engine::Ref<ChainProperties> get;
    // Charm attachments since the process started; never reset.
    static inline std::int32_t counter = 0;

  protected:
    std::string_view HolderTag() const override { return "ChainAttachmentBox"; }
    std::int32_t CountAttachment() override { return ++counter; }
    std::int32_t Attachments() const override { return counter; }
    void BecomeLive() override { get = this; }
};
