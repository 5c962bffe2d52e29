#pragma once
// The 76-byte egg gift file (header, the gift id as text, its SHA-256) and the
// guarded file operations of every gift operation: bounded reads of local
// files and the part file of a send. Used by the send, the recovery and the
// image build, on the main thread.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gifts/Files.h"
#include "simulation/GiftLedger.h"
#include "simulation/Uuid.h"

namespace pq::GiftFile {

using Bytes = std::vector<uint8_t>;

constexpr size_t size = 76;
constexpr std::string_view extension = "pquill";
constexpr std::string_view name = "龙蛋礼物.pquill";
// The largest image a send writes, and the most its part file check reads.
constexpr size_t imageLimit = 33554432;

const std::array<uint8_t, 8>& header();
// A version-4 UUID with the RFC 4122 variant.
bool valid(const Uuid& id);
Bytes bytes(const Uuid& id);
// The gift id in a gift file; throws GiftError invalid or read.
Uuid read(std::string_view url, Files& files);

bool local(std::string_view url);
// The whole file, 1 to limit bytes, opened without following a last link;
// throws GiftError invalid or read.
Bytes contents(std::string_view url, size_t limit, Files& files);
Bytes contentsAt(const std::string& path, size_t limit, Files& files);

// The part file of a send: ".pq-" + ticket + ".part" in the record's folder.
std::string partPath(const GiftLedger::Pending& record);
// Writes the image there exclusively and flushes it and its folder; throws
// GiftError write, deleting what it created.
void prepare(const GiftLedger::Pending& record, const Bytes& image, Files& files);
bool matches(const GiftLedger::Pending& record, Files& files);
// Renames the part file onto the target without replacing; throws GiftError
// exists or write.
void publish(const GiftLedger::Pending& record, const std::string& target, Files& files);
// Deletes the part file while it still holds this send's image.
void discard(const GiftLedger::Pending& record, Files& files);

}  // namespace pq::GiftFile
