/*
 * Turns raw pointer events into handler calls and canvases into quad layers. A down event raycasts
 * and, on a hit, stores a press; moves and the up of the same pointer then look that press up, so
 * a drag keeps going to the object first pressed even when the pointer leaves it. A pointer
 * without a stored press is ignored until its next down. Raycast and CollectQuads share one canvas
 * walk, read in opposite directions.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/behaviour.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/canvas_walk.h"

namespace engine {
namespace {

bool HandlesPointer(const Behaviour& b) {
    return b.isActiveAndEnabled() && dynamic_cast<const PointerHandler*>(&b) != nullptr;
}

// The first object up the hierarchy from the hit that has a live pointer handler.
GameObject* HandlerObject(GameObject* hit) {
    // Starts at the hit object itself, so a label without a handler passes the press up to the
    // button that holds it.
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (Behaviour* b : t->gameObject().GetComponents<Behaviour>())
            if (HandlesPointer(*b)) return &t->gameObject();
    return nullptr;
}

// Calls every live pointer handler of the object; a handler may add or remove others meanwhile.
template <typename Call>
void SendTo(const Ref<GameObject>& target, Call&& call) {
    const GameObject* object = target.get();
    if (!object || !object->activeInHierarchy()) return;
    // The handlers are gathered as Refs before the first call, so one destroyed by an earlier
    // handler reads as null, and one disabled meanwhile fails the second check.
    std::vector<Ref<Behaviour>> handlers;
    for (Behaviour* b : object->GetComponents<Behaviour>())
        if (HandlesPointer(*b)) handlers.emplace_back(b);
    for (const Ref<Behaviour>& h : handlers)
        if (Behaviour* b = h.get(); b && b->isActiveAndEnabled()) call(*b);
}

}  // namespace

UiHit UiSystem::Raycast(Vec2 screen) const {
    const std::vector<CanvasPass> passes = WalkCanvases();
    // CollectQuads walks these passes forwards; going backwards here tests what is handed over
    // last, and so lies on top, first.
    for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
        Vec2 root;
        if (!pass->canvas->ScreenToRoot(screen, root)) continue;
        for (auto g = pass->graphics.rbegin(); g != pass->graphics.rend(); ++g) {
            Vec2 local;
            // A graphic that is no raycast target lets the point through to whatever lies beneath
            // it.
            if (!g->graphic->raycastTarget || !g->placement.FromRoot(root, local)) continue;
            if (g->placement.rect.Contains(local))
                return UiHit{&g->graphic->gameObject(), pass->canvas->eventCamera()};
        }
    }
    return {};
}

void UiSystem::PointerEvents() {
    bool primaryMoved = false;
    for (const PointerEvent& e : Input::TickEvents()) {
        switch (e.type) {
            case PointerEvent::Type::Down:
                OnDown(e);
                break;
            case PointerEvent::Type::Move:
                OnMove(e);
                break;
            case PointerEvent::Type::Up:
                OnUp(e);
                break;
        }
        // A down or up of finger 0 counts as well as a move, because a handler may have shown or
        // hidden something under a pointer that stands still.
        primaryMoved = primaryMoved || e.fingerId == 0;
    }
    if (primaryMoved)
        Input::SetPointerOverUi(static_cast<bool>(Raycast(Vec2(Input::mousePosition()))));
}

// Null when the pointer holds no press. The result points into presses_, so it lasts only until an
// entry is added or erased.
PointerEventData* UiSystem::FindPress(int pointerId) {
    for (PointerEventData& p : presses_)
        if (p.pointerId == pointerId) return &p;
    return nullptr;
}

void UiSystem::OnDown(const PointerEvent& e) {
    // A second down without an up in between: the old press is ended first, which keeps one entry
    // per pointer.
    if (PointerEventData* lost = FindPress(e.fingerId)) Release(lost - presses_.data());
    const UiHit hit = Raycast(e.position);
    if (!hit) return;  // empty space: the scene has it
    if (e.fingerId == 0) Input::ClaimPointer();
    PointerEventData data;
    data.pointerId = e.fingerId;
    data.position = data.pressPosition = e.position;
    data.pointerCurrentRaycast = hit.object;
    // May be empty when nothing up the hierarchy handles pointers. The press is stored all the
    // same, and SendTo then does nothing.
    data.pointerPress = HandlerObject(hit.object.get());
    data.pressEventCamera = hit.camera;
    presses_.push_back(data);
    SendTo(data.pointerPress, [&](Behaviour& b) { b.OnPointerDown(presses_.back()); });
}

void UiSystem::OnMove(const PointerEvent& e) {
    PointerEventData* data = FindPress(e.fingerId);
    if (!data || e.position == data->position) return;
    data->delta = e.position - data->position;
    data->position = e.position;
    // With a threshold of 5, a press at (100, 100) moved to (103, 100) has gone 3 and sends
    // nothing; on to (103, 104) it has gone 5 and drags, with a delta of (0, 4), the last step
    // alone. Once set, dragging holds until release.
    if (!data->dragging && glm::distance(e.position, data->pressPosition) >= dragThreshold)
        data->dragging = true;
    if (!data->dragging) return;
    data->pointerCurrentRaycast = Raycast(e.position).object;
    const std::size_t index = data - presses_.data();
    SendTo(data->pointerPress, [&](Behaviour& b) { b.OnDrag(presses_[index]); });
}

void UiSystem::OnUp(const PointerEvent& e) {
    OnMove(e);  // a release away from the last position moves there first
    if (PointerEventData* data = FindPress(e.fingerId)) Release(data - presses_.data());
}

void UiSystem::Release(std::size_t index) {
    // Copied and erased before the handlers run, so they find the press already gone from presses_
    // and the data they get stays valid.
    PointerEventData data = presses_[index];
    presses_.erase(presses_.begin() + static_cast<std::ptrdiff_t>(index));
    data.delta = Vec2(0.0f);
    data.pointerCurrentRaycast = Raycast(data.position).object;
    // The first test matters: without it a press and a release that both lack a handler would
    // compare null with null and count as a click.
    data.eligibleForClick = data.pointerPress && HandlerObject(data.pointerCurrentRaycast.get()) ==
                                                     data.pointerPress.get();
    if (data.dragging) SendTo(data.pointerPress, [&](Behaviour& b) { b.OnEndDrag(data); });
    SendTo(data.pointerPress, [&](Behaviour& b) { b.OnPointerUp(data); });
}

void UiSystem::CollectQuads(std::vector<QuadLayer>& out) {
    for (const CanvasPass& pass : WalkCanvases()) {
        QuadLayer layer;
        layer.space =
            pass.canvas->isScreenSpace() ? QuadLayer::Space::Screen : QuadLayer::Space::World;
        // A world canvas is part of the scene: every camera that sees its layer draws it, unless
        // it names its own camera. Picking still goes through its event camera.
        if (pass.canvas->isScreenSpace()) {
            layer.camera = pass.canvas->eventCamera();
        } else {
            layer.camera = pass.canvas->worldCamera;
            layer.layer = pass.canvas->gameObject().layer();
        }
        layer.sortingOrder = pass.canvas->sortingOrder;
        for (const DrawnGraphic& g : pass.graphics) g.graphic->AppendQuads(g.frame, layer.quads);
        // A canvas that produced no quads adds no layer.
        if (!layer.quads.empty()) out.push_back(std::move(layer));
    }
}

}  // namespace engine
