#include "engine/assets/xml.h"

#include <pugixml.hpp>

#include <algorithm>

namespace {

// Text is read but dropped; entities, line ends and spaces inside values stay as they are written, since the sheets
// hand their values on to another reader.
constexpr unsigned kOptions = pugi::parse_minimal;

// The number of the line that each offset is on.
class Lines {
 public:
  explicit Lines(std::string_view text) {
    for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) ends_.push_back(at);
  }

  int At(ptrdiff_t offset) const {
    return 1 + static_cast<int>(std::lower_bound(ends_.begin(), ends_.end(), offset) - ends_.begin());
  }

 private:
  std::vector<ptrdiff_t> ends_;
};

bool IsElement(const pugi::xml_node& node) { return node.type() == pugi::node_element; }

// Each list is taken at its size: a sheet holds thousands of them, and grown ones would be half empty.
XmlElement Convert(const pugi::xml_node& node, const Lines& lines) {
  XmlElement element{.name = node.name(), .line = lines.At(node.offset_debug())};
  element.attributes.reserve(static_cast<size_t>(std::ranges::distance(node.attributes())));
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    element.attributes.push_back({attribute.name(), attribute.value()});
  }
  element.children.reserve(static_cast<size_t>(std::ranges::count_if(node.children(), IsElement)));
  for (const pugi::xml_node& child : node.children()) {
    if (IsElement(child)) element.children.push_back(Convert(child, lines));
  }
  return element;
}

// The element that was still open where reading stopped: the last one begun.
pugi::xml_node LastOpened(const pugi::xml_document& document) {
  pugi::xml_node open;
  for (pugi::xml_node node = document.last_child(); node; node = node.last_child()) {
    if (node.type() == pugi::node_element) open = node;
  }
  return open;
}

std::string Describe(const pugi::xml_parse_result& result, const pugi::xml_document& document, const Lines& lines) {
  if (result.status == pugi::status_end_element_mismatch) {
    if (const pugi::xml_node open = LastOpened(document)) {
      return "<" + std::string(open.name()) + "> of line " + std::to_string(lines.At(open.offset_debug())) +
             " is not closed";
    }
  }
  if (result.status == pugi::status_no_document_element) return "there is no element";
  return result.description();
}

}  // namespace

std::string_view XmlElement::Get(std::string_view attribute, std::string_view fallback) const {
  for (const Attribute& candidate : attributes) {
    if (candidate.name == attribute) return candidate.value;
  }
  return fallback;
}

// Parsed in place: the reader ends each name and value in the text itself, and they stay there once it has gone.
XmlDocument::XmlDocument(std::string_view text) : text_(text) {
  const Lines lines(text_);
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer_inplace(text_.data(), text_.size(), kOptions, pugi::encoding_utf8);
  if (!result) throw XmlError(lines.At(result.offset), Describe(result, document, lines));
  root_ = Convert(document.document_element(), lines);
}
