/*
 * Counts settled spins on a slot machine and shows them beside the machine's exact payout.
 * Settlements arrive through an event and go into running totals, while a worker thread computes
 * the exact figure and Update collects it without waiting. Both paths just mark the read-out
 * dirty; the texts are rewritten in Update, on a frame where the panel is shown. The builder must
 * fill in the machine, config, panel and labels before Start runs, since Start subscribes to the
 * machine and copies the config for the worker.
 */
#include "content/slots/PayoutMeter.h"

#include <fmt/format.h>

#include "content/debug/DebugTools.h"
#include "content/popups/PopupWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/SlotController.h"
#include "slot/payout/ExactPayout.h"

namespace {

// Canvas units (1920 x 1080 from the centre, y up): right of the reels, below the free bonus.
constexpr Vector2 kMeterCentre{790.0f, -60.0f};
// Around the centre above, this spans x 645 to 935 and y -250 to 130, so it ends 25 units short of
// the canvas edge at 960.
constexpr Vector2 kMeterSize{290.0f, 380.0f};
constexpr float kMeterRow = 43.0f;
constexpr int kMeterSortingOrder = 40;  // above the HUD and the popups: it is read while they show

// A label that is unset or gone is passed over, and an equal text is not assigned again.
void SetMeterText(const Ref<Text>& text, const std::string& value) {
  if (Text* label = text.get(); label != nullptr && label->text != value) label->text = value;
}

std::string MeterPercent(double percent) { return fmt::format("{:.2f} %", percent); }

}  // namespace

std::string PayoutMeter::Coins(std::int64_t coins) {
  std::string digits = std::to_string(coins < 0 ? -coins : coins);
  // Works from the right so that earlier insertions don't shift the places still to come: 1234567
  // gets a comma at 4, then at 1, giving 1,234,567. Three digits or fewer start at 0 or below and
  // get none.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return coins < 0 ? "-" + digits : digits;
}

void PayoutMeter::Start() {
  if (Zelto::SlotController* slot = machine.get()) {
    // The handler holds a Ref and checks it, so a settlement that comes after the meter is gone
    // does nothing. Jackpot coins go into their own sum and are not passed to the session.
    subscription_ = slot->SpinSettledEvent.Add([self = Ref<PayoutMeter>(this)](const Zelto::SpinSettlement& spin) {
      PayoutMeter* meter = self.get();
      if (meter == nullptr) return;
      meter->session_.AddSpin(spin.bet, spin.won);
      meter->jackpotCoins_ += spin.jackpot;
      meter->dirty_ = true;
    });
  }
  // The exact figure is worked out as the machine loads, off the frame.
  pending_ = std::async(std::launch::async, [measured = config] { return Zelto::ExactCreditedPayout(measured); });
  if (GameObject* body = panel.get()) body->SetActive(false);
}

void PayoutMeter::OnDestroy() {
  if (Zelto::SlotController* slot = machine.get()) slot->SpinSettledEvent.Remove(subscription_);
}

void PayoutMeter::Update() {
  // Polled even while the panel is hidden, so a finished result is ready when the panel opens.
  PollExact();
  const DebugTools* tools = DebugTools::Instance();
  const bool on = tools != nullptr && tools->toolsOn();
  if (on != shown_) {
    shown_ = on;
    dirty_ = true;
    if (GameObject* body = panel.get()) body->SetActive(on);
  }
  // While hidden, dirty_ stays set and no text is built; the frame that shows the panel catches up
  // with all the spins since.
  if (shown_ && dirty_) Refresh();
}

void PayoutMeter::PollExact() {
  // A zero wait asks for the state without blocking the frame. get() below leaves the future
  // invalid, so the result is taken once and later calls return here.
  if (!pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  const Result<double> exact = pending_.get();
  if (exact) {
    exact_ = *exact;
  } else {
    exactProblem_ = exact.Error().ToString();
    Debug::LogWarning("PayoutMeter: the exact payout cannot be had: " + exactProblem_);
  }
  dirty_ = true;
}

void PayoutMeter::Refresh() {
  dirty_ = false;
  SetMeterText(spinsText, fmt::format("SPINS {} ({} rounds)", Coins(session_.Spins()), Coins(session_.Rounds())));
  SetMeterText(betText, "BET " + Coins(session_.CoinsBet()));
  SetMeterText(wonText, "WON " + Coins(session_.CoinsWon()));
  const std::optional<double> percent = session_.PayoutPercent();
  SetMeterText(sessionText, "SESSION " + (percent ? MeterPercent(*percent) : std::string("-")));
  const auto interval = session_.Interval95();
  SetMeterText(intervalText, interval ? fmt::format("95 %: {:.1f} to {:.1f}", interval->low, interval->high)
                                      : std::string("95 %: after two rounds"));
  std::string exact = "EXACT ...";
  if (exact_) exact = "EXACT " + fmt::format("{:.3f} %", *exact_);
  // A failure replaces the waiting text, so the row doesn't stay at "..." for good.
  if (!exactProblem_.empty()) exact = "EXACT: none";
  SetMeterText(exactText, exact);
  SetMeterText(jackpotText, "JACKPOTS " + Coins(jackpotCoins_));
}

PayoutMeter& BuildPayoutMeter(Scene& scene, Zelto::SlotController& machine, const Zelto::MachineConfig& config) {
  GameObject& canvas = scene.CreateGameObject("PayoutMeterCanvas");
  canvas.AddComponent<Canvas>().sortingOrder = kMeterSortingOrder;
  canvas.AddComponent<RectTransform>().SetAnchorsStretch();
  // The meter sits on the canvas object while Start and Update switch the panel, a separate
  // object, on and off.
  auto& meter = canvas.AddComponent<PayoutMeter>();
  meter.machine = Ref<Zelto::SlotController>(machine);
  meter.config = config;
  GameObject& body = PopupWidgets::Well(canvas, "PayoutMeter", kMeterCentre, kMeterSize).gameObject();
  meter.panel = Ref<GameObject>(body);
  const float top = kMeterSize.y / 2.0f - 34.0f;
  PopupWidgets::Label(body, "PayoutMeterTitle", "PAYOUT METER", {0.0f, top}, {kMeterSize.x - 24.0f, 40.0f},
                      {.fontSize = 26, .color = PopupWidgets::kGold, .bold = true});
  // Runs parallel to names below: a new row needs an entry in both, at the same index.
  Ref<Text>* rows[] = {&meter.spinsText,    &meter.betText,   &meter.wonText,    &meter.sessionText,
                       &meter.intervalText, &meter.exactText, &meter.jackpotText};
  const char* names[] = {"MeterSpins",    "MeterBet",   "MeterWon",     "MeterSession",
                         "MeterInterval", "MeterExact", "MeterJackpots"};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    // With top at 156, the rows run from y 108 down to -150; the panel's lower edge is at -190.
    const float y = top - 48.0f - static_cast<float>(i) * kMeterRow;
    *rows[i] = Ref<Text>(
        PopupWidgets::Label(body, names[i], "", {0.0f, y}, {kMeterSize.x - 28.0f, 40.0f},
                            {.fontSize = 22, .color = PopupWidgets::kCream, .alignment = TextAnchor::MiddleLeft}));
  }
  return meter;
}
