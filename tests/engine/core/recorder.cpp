/*
 * Makes Ping and SetValue callable on the recorder by name.
 */
#include "recorder.h"

TR_DEFINE_COMPONENT(Recorder) {
  ops.Add("Ping", &Recorder::Ping);
  ops.Add("SetValue", &Recorder::SetValue);
}
