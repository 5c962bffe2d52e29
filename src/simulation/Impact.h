#pragma once
// How hard a falling stone hits an animal; decided by World::impact, never saved.

namespace pq {

enum class Impact { bump, hurt, fatal };

}  // namespace pq
