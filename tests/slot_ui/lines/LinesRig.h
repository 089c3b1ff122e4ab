#pragma once

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "slot/reels/RayCaster.h"
#include "slot_ui/lines/LineBehavior.h"
#include "slot_ui/lines/LineButtonBehavior.h"
#include "slot_ui/lines/LinesController.h"

// A lines controller on its own, headless on the manual clock, with lines added by hand. Lines
// are drawn along window positions placed on the x axis.
struct LinesRig {
  Engine engine;
  GameObject* root = &GameObject::Create("Lines");
  Zelto::LinesController* controller = &root->AddComponent<Zelto::LinesController>();

  // A line through window positions at these x (y = 0), drawn with dots `dotDistance` apart.
  Zelto::LineBehavior& AddLine(int number, const std::vector<float>& xs = {}, float dotDistance = 2.0f) {
    GameObject& object = GameObject::Create("Line " + std::to_string(number));
    object.transform().SetParent(&root->transform(), false);
    auto& line = object.AddComponent<Zelto::LineBehavior>();
    line.number = number;
    line.dotDistance = dotDistance;
    for (float x : xs) {
      GameObject& rc = GameObject::Create("RC");
      rc.transform().SetPosition({x, 0.0f, 0.0f});
      line.rayCasters.emplace_back(&rc.AddComponent<Zelto::RayCaster>());
    }
    return line;
  }

  // The line's badge: a sprite and the button, as a child.
  Zelto::LineButtonBehavior& AddBadge(Zelto::LineBehavior& line) {
    GameObject& badge = GameObject::Create("Badge");
    badge.transform().SetParent(&line.transform(), false);
    badge.AddComponent<SpriteRenderer>();
    return badge.AddComponent<Zelto::LineButtonBehavior>();
  }

  // Starts the controller with the lines added so far.
  void Start() { engine.Frame(); }

  Zelto::LineBehavior& Line(int number) const {
    for (const auto& line : controller->lines) {
      if (line && line->number == number) return *line;
    }
    throw std::out_of_range("no line " + std::to_string(number));
  }

  // The numbers of the selected lines, in list order.
  std::vector<int> Selected() const {
    std::vector<int> numbers;
    for (const auto& line : controller->lines) {
      if (line && line->IsSelected()) numbers.push_back(line->number);
    }
    return numbers;
  }

  static std::vector<int> Range(int from, int to) {
    std::vector<int> numbers;
    for (int n = from; n <= to; ++n) numbers.push_back(n);
    return numbers;
  }

  // The indices of the line's visible dots.
  static std::vector<int> VisibleDots(const Zelto::LineBehavior& line) {
    std::vector<int> visible;
    for (std::size_t i = 0; i < line.dotList.size(); ++i) {
      if (line.dotList[i] && line.dotList[i]->activeSelf()) visible.push_back(static_cast<int>(i));
    }
    return visible;
  }
};
