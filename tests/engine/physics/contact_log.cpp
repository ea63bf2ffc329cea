/*
 * Defines ContactLog once, for the test files sharing its header.
 */
#include "physics_fixture.h"

TR_DEFINE_COMPONENT(ContactLog) {}
