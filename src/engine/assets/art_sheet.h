#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/assets/sprite.h"
#include "engine/assets/xml.h"

// One SVG file of sprites, in the convention of docs/art.md. It turns a sprite into a plain document that the
// rasteriser can draw: `<use>` is expanded, colours are resolved and the "soft-" and "glow-" gradients are defined.
// Everything here throws XmlError on a malformed sheet.
class ArtSheet {
 public:
  // A sprite of the sheet. The bounds are measured from its pivot, with y up.
  struct Entry {
    const XmlElement* element = nullptr;
    Rect bounds;
    Insets slice;
    // Nothing but one radial fade, which stays smooth however far it is enlarged.
    bool isGlow = false;
  };

  explicit ArtSheet(std::string_view text);
  ArtSheet(const ArtSheet&) = delete;

  // The sprites' ids, in the file's order.
  const std::vector<std::string>& Ids() const { return ids_; }
  const Entry* Find(std::string_view id) const;

  // A document that shows the sprite stretched over that many pixels, or only a part of them.
  std::string Document(const Entry& entry, const Palette& palette, int width, int height) const;
  std::string Document(const Entry& entry, const Palette& palette, int width, int height, const PixelArea& part) const;

 private:
  class Writer;

  void Index(const XmlElement& element);

  XmlDocument document_;
  std::vector<std::string> ids_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::map<std::string_view, const XmlElement*> elements_;
};
