/*
 * Replaces whatever skins the caller passed with the selected one, then gives shadow and figure
 * the same place and scale.
 */
#include "content/cast/player_figure.h"

#include "game/core/data/game_data.h"
#include "game/core/data/skin_records.h"

Skeleton& cast::PlayerFigure(Object& parent, std::string name, FigureOptions options) {
  options.skins = {SkinName(CharacterSkinPath::SkinCharacterPath, GameData::Instance()->SkinSelectedID())};
  Shadow(parent, "shadow", options);
  return Figure(parent, std::move(name), kHider, options);
}
