/*
 * Each handler writes one fixed line to the debug log and changes no state.
 */
#include "wheel/TestEvent.h"

#include "platform/log/Debug.h"

namespace ZeltoFW {

void TestEvent::TestEvent_1() { Debug::Log("Test Event _1"); }
void TestEvent::HitEvent2500000() { Debug::Log("Hit Event 2 500 000"); }
void TestEvent::HitEvent10000000() { Debug::Log("Hit Event 10 000 000"); }
void TestEvent::ResultEvent() { Debug::Log("Result event"); }

}  // namespace ZeltoFW
