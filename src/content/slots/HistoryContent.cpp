/*
 * Connects a slot machine to the spin history and prepares the replay display. The machine hands
 * each recorded spin to a callback, which adds the time, account and machine name before passing
 * it on. A separate object gets the machine for replays, and the banner is built hidden on its own
 * canvas.
 */
#include "content/slots/HistoryContent.h"

#include <string>

#include "content/popups/PopupWidgets.h"
#include "content/slots/SlotArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "slot/SlotController.h"
#include "slot/history/ReplayOnLoad.h"
#include "slot/history/SpinHistory.h"
#include "slot_ui/popups/HistoryWindowController.h"

namespace {

// Above the HUD (1), below the popups (100).
constexpr int kReplayCanvasOrder = 2;
// Over the top of the reels, clear of the top bar: canvas units from the screen's centre.
constexpr Vector2 kReplayBannerCentre{0.0f, 405.0f};
constexpr Vector2 kReplayBannerSize{420.0f, 86.0f};

void AddReplayBanner(Scene& scene) {
  GameObject& canvas = scene.CreateGameObject(kReplayCanvasName);
  canvas.AddComponent<Canvas>().sortingOrder = kReplayCanvasOrder;
  canvas.AddComponent<RectTransform>().SetAnchorsStretch();
  GameObject& banner = PopupWidgets::Element(canvas, kReplayBannerName, kReplayBannerCentre, kReplayBannerSize);
  Image& face = banner.AddComponent<Image>();
  face.sprite = SlotArtKit().Button(ArtHue::Red, ButtonLook::Normal, 280, 96);
  face.type = ImageType::Sliced;
  // Keeps the banner's face from taking clicks aimed at what lies beneath it.
  face.raycastTarget = false;
  PopupWidgets::Label(banner, "ReplayCaption", "REPLAY", {0.0f, 4.0f}, kReplayBannerSize,
                      {.fontSize = 48, .color = PopupWidgets::kGold, .bold = true});
  // Deactivates the banner alone; its canvas stays active, so activating the banner object is
  // enough to show it.
  banner.SetActive(false);
}

}  // namespace

void BuildSpinHistory(Scene& scene, Zelto::SlotController& machine, std::string_view machineName) {
  // The name is copied into a string owned by the callback, since the view passed in may end
  // before the machine does. The history is looked up for every spin, so one installed after this
  // call still receives records.
  machine.SetSpinRecorder([name = std::string(machineName)](Zelto::SpinRecord spin) {
    Zelto::SpinHistory* history = Zelto::SpinHistory::Installed();
    if (history == nullptr) return;
    spin.time = DateTime::Now().ToUnixSeconds();
    spin.account = Zelto::HistoryWindowController::Account();
    spin.machine = name;
    history->Record(std::move(spin));
  });
  scene.CreateGameObject("ReplayOnLoad").AddComponent<Zelto::ReplayOnLoad>().machine = machine;
  AddReplayBanner(scene);
}
