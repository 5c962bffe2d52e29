#pragma once
// The start-up search for a gift to offer: the gift file beside the
// application, else the one gift image mounted read-only from a local disk.
// Called once by the shell after start-up; changes nothing.
#include <optional>
#include <string>
#include <string_view>

#include "gifts/Files.h"

namespace pq {

class World;

// The file URL of one claimable gift file, or nothing. base is the folder
// holding the application folder, mounts the text of /proc/self/mountinfo.
std::optional<std::string> welcomeGift(const World& world, const std::string& base, std::string_view mounts,
                                       Files& files);

}  // namespace pq
