#include "engine/assets/xml.h"

#include <algorithm>

namespace {

constexpr std::string_view kSpace = " \t\r\n";

class Parser {
 public:
  explicit Parser(std::string_view text) : rest_(text) {}

  XmlElement Document() {
    SkipToTag();
    return Element();
  }

 private:
  XmlElement Element() {
    Expect("<");
    XmlElement element;
    element.line = line_;
    element.name = Name();
    for (SkipSpace(); !Accept(">"); SkipSpace()) {
      if (Accept("/>")) return element;
      element.attributes.push_back(Attribute());
    }
    for (SkipToTag(); !Accept("</"); SkipToTag()) element.children.push_back(Element());
    if (Name() != element.name)
      Fail("<" + element.name + "> of line " + std::to_string(element.line) + " is not closed");
    SkipSpace();
    Expect(">");
    return element;
  }

  XmlElement::Attribute Attribute() {
    std::string name = Name();
    SkipSpace();
    Expect("=");
    SkipSpace();
    const std::string_view quote = rest_.starts_with("'") ? "'" : "\"";
    Expect(quote);
    std::string value(TakeUntil(quote));
    if (value.find('<') != std::string::npos) Fail("the value of " + name + " is not closed");
    Expect(quote);
    return {std::move(name), std::move(value)};
  }

  std::string Name() {
    const std::string_view name = Take(rest_.find_first_of(" \t\r\n=/<>\"'"));
    if (name.empty()) Fail("expected a name");
    return std::string(name);
  }

  void SkipToTag() {
    for (TakeUntil("<"); rest_.starts_with("<!") || rest_.starts_with("<?"); TakeUntil("<")) {
      TakeUntil(rest_.starts_with("<!--") ? "-->" : ">");
    }
  }

  void SkipSpace() { Take(rest_.find_first_not_of(kSpace)); }

  std::string_view TakeUntil(std::string_view end) {
    const size_t length = rest_.find(end);
    if (length == std::string_view::npos) Fail("the file ends too soon");
    return Take(length);
  }

  std::string_view Take(size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    line_ += static_cast<int>(std::count(taken.begin(), taken.end(), '\n'));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  bool Accept(std::string_view token) { return rest_.starts_with(token) && !Take(token.size()).empty(); }

  void Expect(std::string_view token) {
    if (!Accept(token)) Fail("expected " + std::string(token));
  }

  [[noreturn]] void Fail(const std::string& what) const { throw XmlError(line_, what); }

  std::string_view rest_;
  int line_ = 1;
};

}  // namespace

std::string_view XmlElement::Get(std::string_view attribute, std::string_view fallback) const {
  for (const Attribute& candidate : attributes) {
    if (candidate.name == attribute) return candidate.value;
  }
  return fallback;
}

XmlElement ParseXml(std::string_view text) { return Parser(text).Document(); }
