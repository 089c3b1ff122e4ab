#include "platform/render/ParticleBurst.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

void ParticleBurst::Play() {
  if (!Templates::Has(templatePath)) {
    Debug::LogWarning("ParticleBurst: no template \"" + templatePath + "\"");
    return;
  }
  const Vector3 origin = transform().position();
  for (int i = 0; i < count; ++i) {
    GameObject* piece = Templates::Instantiate(templatePath, transform().parent());
    if (piece == nullptr) return;
    piece->transform().SetPosition(origin);
    const float angle = Random::Range(0.0f, glm::two_pi<float>());
    pieces_.push_back({piece, Vector3(std::cos(angle), std::sin(angle), 0.0f) * startSpeed, 0.0f});
  }
}

void ParticleBurst::Stop() {
  for (Piece& p : pieces_) {
    if (GameObject* o = p.object.get()) Destroy(*o);
  }
  pieces_.clear();
}

void ParticleBurst::Update() { Advance(Time::deltaTime()); }

void ParticleBurst::Advance(float dt) {
  for (Piece& p : pieces_) {
    GameObject* o = p.object.get();
    if (o == nullptr) continue;
    p.age += dt;
    p.velocity += acceleration * dt;
    o->transform().SetPosition(o->transform().position() + p.velocity * dt);
    if (p.age >= duration) {
      Destroy(*o);
      p.object.reset();
    }
  }
  std::erase_if(pieces_, [](const Piece& p) { return !p.object; });
}
