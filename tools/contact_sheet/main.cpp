// Draws the game's art side by side, to be looked at.

#include <fmt/core.h>

#include "app/build_info.h"
#include "contact_sheet/sheet.h"
#include "engine/base/failure.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"

namespace {

constexpr std::string_view kUsage = "contact_sheet art PREFIX OUT.png    the sprites whose names begin with PREFIX\n";

std::vector<Exhibit> Art(const std::string& prefix) {
  std::vector<Exhibit> exhibits;
  for (const std::string& name : Sprite::Names(prefix)) {
    const Sprite sprite(name);
    exhibits.push_back({name.substr(name.rfind('/') + 1), sprite.Bounds(),
                        [sprite](Object& root) { root.Add<SpriteRenderer>(sprite); }});
  }
  return exhibits;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  Engine engine({.assetDirs = {kSourceAssetsDir, kBakedAssetsDir}});
  Guarded("contact_sheet", [&] {
    if (args.size() != 3 || args[0] != "art") throw std::runtime_error(fmt::format("usage:\n{}", kUsage));
    const std::vector<Exhibit> exhibits = Art(args[1]);
    if (exhibits.empty()) throw std::runtime_error("nothing begins with " + args[1]);
    if (!SaveContactSheet(exhibits, args[2])) throw std::runtime_error("can't write " + args[2]);
  });
  return Failures::Count() == 0 ? 0 : 1;
}
