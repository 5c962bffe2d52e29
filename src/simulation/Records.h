#pragma once
// The records nested in the world record, each read and written by its own
// rules; the world record calls them for its optional "brood", "talents" and
// "gifts" keys. All throw RecordError.
#include <memory>

#include "simulation/GiftLedger.h"
#include "simulation/Json.h"

namespace pq {

class Brood;
class Talents;

Json encodeBrood(const Brood& brood);
std::shared_ptr<Brood> decodeBrood(const Json& record);

Json encodeTalents(const Talents& talents);
std::shared_ptr<Talents> decodeTalents(const Json& record);

Json encodeGifts(const GiftLedger& gifts);
GiftLedger decodeGifts(const Json& record);

}  // namespace pq
