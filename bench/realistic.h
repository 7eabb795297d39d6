#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/document/federation_document.h"

namespace tarrowby::bench {

// Documents and move lists shaped like a user's: names, towns, intros, paths
// and commentary of typical, varied lengths, every field filled, about 3 %
// of the names with letters beyond ASCII. The same seed always gives the
// same bytes.

// A federation of `count` wrestlers and `count` titles.
FederationDocument RealisticFederation(int count, unsigned seed = 1);

// A move list file of a style line and `lines` moves.
std::string RealisticMoveList(int lines, unsigned seed = 1);

// A benchmark's fixture of `count` records, made from that count the first
// time it is asked for and kept for the rest of the run.
template <class Fixture>
Fixture& OfSize(int count) {
    static std::map<int, std::unique_ptr<Fixture>> made;
    std::unique_ptr<Fixture>& fixture = made[count];
    if (!fixture) {
        fixture = std::make_unique<Fixture>(count);
    }
    return *fixture;
}

}  // namespace tarrowby::bench
