#pragma once
// How many pieces a user's numbers make a command lay (treads, outline points, plants, tiles, stalls, trees):
// never more than a drawing can sensibly hold, checked before anything is made. A huge or far answer would
// otherwise overflow the count or lay pieces for minutes.
#include <optional>
#include <vector>

// The most pieces one command lays from one answer.
constexpr int kKorvelMostPieces = 100000;

// The whole number of pieces `count` asks for (a length over a step, an area over a tile: truncated, 0 for
// less than one) when it is a number no greater than kKorvelMostPieces. Otherwise nothing, and the command
// line says that the answer asks for too many.
std::optional<int> korvelPieceCount(double count);

// The same for pieces along a span `span` long, one after each of the steps taken in turn (all of them
// positive).
std::optional<int> korvelPieceCount(double span, const std::vector<double>& steps);
