#include "platform/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
// The in-out Back curve overshoots on both halves, so it uses a larger overshoot.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
constexpr double kElasticPeriod = 0.3;
// Each half of the in-out Elastic curve is squeezed into half the time, so its period is widened.
constexpr double kElasticInOutPeriod = kElasticPeriod * 1.5;

// In-out curves run the In curve on the first half and its mirror on the second.
template <class InCurve>
double InOut(InCurve in, double t) {
  return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

template <class InCurve>
double Out(InCurve in, double t) {
  return 1 - in(1 - t);
}

double InPower(double t, int power) { return std::pow(t, power); }

double InSine(double t) { return 1 - std::cos(t * kPi / 2); }
double InExpo(double t) { return t == 0 ? 0 : std::pow(2.0, 10 * (t - 1)); }
double InCirc(double t) { return 1 - std::sqrt(1 - t * t); }
double InBack(double t, double s) { return t * t * ((s + 1) * t - s); }

double InElastic(double t, double period) {
  if (t == 0 || t == 1) return t;
  // Amplitude 1 puts the phase shift at a quarter period, so the curve starts at rest.
  const double shift = period / 4;
  return -std::pow(2.0, 10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * kPi / period);
}

double OutBounce(double t) {
  constexpr double k = 7.5625;
  constexpr double d = 2.75;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return k * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return k * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return k * t * t + 0.984375;
}

double InBounce(double t) { return 1 - OutBounce(1 - t); }

double EaseExact(EaseAnim ease, double t) {
  const auto power = [](int n) { return [n](double x) { return InPower(x, n); }; };
  const auto back = [](double s) { return [s](double x) { return InBack(x, s); }; };
  const auto elastic = [](double p) { return [p](double x) { return InElastic(x, p); }; };
  switch (ease) {
    case EaseAnim::EaseLinear: return t;
    case EaseAnim::EaseInSine: return InSine(t);
    case EaseAnim::EaseOutSine: return Out(InSine, t);
    case EaseAnim::EaseInOutSine: return InOut(InSine, t);
    case EaseAnim::EaseInQuad: return InPower(t, 2);
    case EaseAnim::EaseOutQuad: return Out(power(2), t);
    case EaseAnim::EaseInOutQuad: return InOut(power(2), t);
    case EaseAnim::EaseInCubic: return InPower(t, 3);
    case EaseAnim::EaseOutCubic: return Out(power(3), t);
    case EaseAnim::EaseInOutCubic: return InOut(power(3), t);
    case EaseAnim::EaseInQuart: return InPower(t, 4);
    case EaseAnim::EaseOutQuart: return Out(power(4), t);
    case EaseAnim::EaseInOutQuart: return InOut(power(4), t);
    case EaseAnim::EaseInQuint: return InPower(t, 5);
    case EaseAnim::EaseOutQuint: return Out(power(5), t);
    case EaseAnim::EaseInOutQuint: return InOut(power(5), t);
    case EaseAnim::EaseInExpo: return InExpo(t);
    case EaseAnim::EaseOutExpo: return Out(InExpo, t);
    case EaseAnim::EaseInOutExpo: return InOut(InExpo, t);
    case EaseAnim::EaseInCirc: return InCirc(t);
    case EaseAnim::EaseOutCirc: return Out(InCirc, t);
    case EaseAnim::EaseInOutCirc: return InOut(InCirc, t);
    case EaseAnim::EaseInBack: return InBack(t, kBackOvershoot);
    case EaseAnim::EaseOutBack: return Out(back(kBackOvershoot), t);
    case EaseAnim::EaseInOutBack: return InOut(back(kBackInOutOvershoot), t);
    case EaseAnim::EaseInElastic: return InElastic(t, kElasticPeriod);
    case EaseAnim::EaseOutElastic: return Out(elastic(kElasticPeriod), t);
    case EaseAnim::EaseInOutElastic: return InOut(elastic(kElasticInOutPeriod), t);
    case EaseAnim::EaseInBounce: return InBounce(t);
    case EaseAnim::EaseOutBounce: return OutBounce(t);
    case EaseAnim::EaseInOutBounce: return InOut(InBounce, t);
  }
  return t;  // a value outside the enumeration eases linearly
}

}  // namespace

float Ease(EaseAnim ease, float t) {
  // The ends are returned exactly: rounding in the mirrored curves would otherwise leave a
  // residue there, and a tween must start and end precisely on its values.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return static_cast<float>(EaseExact(ease, t));
}
