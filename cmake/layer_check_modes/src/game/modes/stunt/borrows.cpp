#include "game/modes/stunt/own_piece.h"
#include "game/modes/derby_race/zone.h"
