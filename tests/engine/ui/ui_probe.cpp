/*
 * Registers the probe's methods by name, so bindings can reach them.
 */
#include "ui_fixture.h"

TR_DEFINE_COMPONENT(UiProbe) {
  ops.Add("Ping", &UiProbe::Ping);
  ops.Add("TakeInt", &UiProbe::TakeInt);
  ops.Add("TakeFloat", &UiProbe::TakeFloat);
  ops.Add("TakeString", &UiProbe::TakeString);
  ops.Add("TakeObject", &UiProbe::TakeObject);
}
