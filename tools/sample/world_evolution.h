// Moves a world on in time, as one career of the game would, month by month:
// the date advances; players develop (the young toward their potential, those
// past thirty back) and their attributes, values and reputations follow;
// contracts run out and are renewed or not; players change clubs in the
// transfer windows (July, August, January) and free agents sign; loans end;
// at the end of each season some older players retire (the person stays, his
// playing data goes) and clubs take in youngsters, new persons with new IDs.
//
// Every person keeps his ID, his birth date and his place in the file;
// newcomers are appended. Links that pointed past the last person still do.
// Each month draws from its own random stream, keyed by the seed and the
// month's date, and reads nothing but the world: the world twelve months on,
// moved twelve months more, is the world twenty-four months on.
#pragma once

#include <cstdint>

#include "sample/world.h"

namespace talvoran::sample {

// The longest time the sample generator moves a world on.
constexpr int MaxMonthsLater = 60;

TWorld EvolveWorld(TWorld world, int months, std::uint64_t seed);

} // namespace talvoran::sample
