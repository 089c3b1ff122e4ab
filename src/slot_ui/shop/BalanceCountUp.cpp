#include "slot_ui/shop/BalanceCountUp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "shell/GameManager.h"
#include "slot/wallet/SlotPlayer.h"

namespace Zelto {

void BalanceCountUp::Start() {
  if (!balanceText && !balanceTextName.empty()) {
    if (GameObject* object = GameObject::Find(balanceTextName)) balanceText = object->GetComponent<Text>();
  }
  GameManager* account = GameManager::Get();
  if (account == nullptr) return;
  account_ = Ref<GameManager>(account);
  creditedToken_ = account->onCoinsCredited.Add([this](int coins) {
    const GameManager* manager = account_.get();
    if (manager == nullptr || coins <= 0) return;
    to_ = manager->m_PlayerInfo.gamepoint;
    // From what the read-out showed: a count still running goes on from where it is.
    from_ = counting_ ? shown_ : to_ - coins;
    elapsed_ = 0.0f;
    counting_ = true;
    Show(from_);
  });
  if (SlotPlayer* wallet = SlotPlayer::Instance()) {
    wallet_ = Ref<SlotPlayer>(wallet);
    coinsToken_ = wallet->ChangeCoinsEvent.Add([this](int coins) {
      if (!counting_) return;
      if (coins != to_) {
        counting_ = false;  // the owner of the read-out shows the new value
        return;
      }
      Show(shown_);  // the owner just wrote the end value: the count goes on from where it was
    });
  }
}

void BalanceCountUp::Update() {
  if (!counting_) return;
  elapsed_ += Time::deltaTime();
  const float done = countSeconds > 0.0f ? std::min(elapsed_ / countSeconds, 1.0f) : 1.0f;
  const float eased = 1.0f - (1.0f - done) * (1.0f - done);
  const auto shown = static_cast<int>(std::int64_t{from_} + std::llround(static_cast<double>(to_ - from_) * eased));
  Show(done >= 1.0f ? to_ : std::min(shown, to_));
  if (done >= 1.0f) counting_ = false;
}

void BalanceCountUp::OnDestroy() {
  if (GameManager* account = account_.get()) account->onCoinsCredited.Remove(creditedToken_);
  if (SlotPlayer* wallet = wallet_.get()) wallet->ChangeCoinsEvent.Remove(coinsToken_);
}

void BalanceCountUp::Show(int coins) {
  shown_ = coins;
  if (Text* text = balanceText.get()) text->text = std::to_string(coins);
}

}  // namespace Zelto
