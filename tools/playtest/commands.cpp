/*
 * Runs one line of text as one command. RunCommand splits the line into words, looks the first up
 * in kCommands, and calls the handler, which takes its own arguments from the left, acts on the
 * Driver and may add fields to the answer. Handlers report trouble by throwing, and RunCommand
 * turns that into the error answer.
 */
#include "playtest/commands.h"

#include <iomanip>
#include <map>
#include <sstream>

#include "engine/base/failure.h"
#include "engine/base/record.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "playtest/autoplay.h"

namespace {

// The words of a command, taken from the left. Double quotes keep a text together.
class Arguments {
 public:
  explicit Arguments(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // Quotes are dropped and the text between them becomes one word: text "a b" gives two words,
    // text and a b.
    for (std::string word; stream >> std::quoted(word);) words_.push_back(word);
  }

  size_t Left() const { return words_.size() - next_; }
  std::string Word() {
    if (!Left()) throw DriverError("an argument is missing");
    return words_[next_++];
  }
  float Number() {
    const std::string word = Word();
    const auto number = ParseFloat(word);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too. The bound also keeps the later casts to int in range.
    if (!number || !(std::abs(*number) < 1e9f)) throw DriverError("not a number: " + word);
    return *number;
  }
  float NumberOr(float fallback) { return Left() ? Number() : fallback; }
  // Braces evaluate from left to right, so x is taken before y.
  Vec2 Pixel() { return {Number(), Number()}; }
  int Finger() { return static_cast<int>(NumberOr(0)); }
  bool Either(const std::string& yes, const std::string& no) {
    const std::string word = Word();
    if (word != yes && word != no) throw DriverError("expected " + yes + " or " + no + ", not " + word);
    return word == yes;
  }

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
};

// The first word picks the wait, the second is what to wait for, and a third may give the seconds:
// "until button playButton 5" calls UntilButton("playButton", 5). A wait that runs out throws, and
// so fails the command.
void Until(Driver& driver, Arguments& arguments, Json&) {
  static const std::map<std::string, void (Driver::*)(const std::string&, float)> kWaits = {
      {"scene", &Driver::UntilScene},
      {"loaded", &Driver::UntilLoaded},
      {"screen", &Driver::UntilScreen},
      {"button", &Driver::UntilButton},
      {"text", &Driver::UntilText}};
  const auto wait = kWaits.find(arguments.Word());
  if (wait == kWaits.end()) throw DriverError("until wants scene, loaded, screen, button or text");
  const std::string name = arguments.Word();
  (driver.*wait->second)(name, arguments.NumberOr(Driver::kPatience));
}

// Only reads, and runs no frame. Buttons are given in whole screen pixels, ready for "tap x y",
// while actors and the camera are in world coordinates.
void State(Driver& driver, Arguments&, Json& answer) {
  Json buttons = Json::Array();
  for (const Ref<Object>& button : driver.Buttons()) {
    const Vec2 pixel = Driver::PixelOf(*button);
    buttons.Append(Json().Set("name", button->name).Set("x", int(pixel.x)).Set("y", int(pixel.y)));
  }
  Json actors = Json::Array();
  for (const Ref<Object>& actor : driver.Actors()) {
    const Vec2 at = actor->Position();
    actors.Append(Json().Set("name", actor->name).Set("tag", actor->tag).Set("x", at.x).Set("y", at.y));
  }
  answer.Set("scene", driver.Scene()).Set("screens", ToJson(driver.Screens())).Set("texts", ToJson(driver.Texts()));
  answer.Set("buttons", buttons).Set("actors", actors).Set("toasts", ToJson(driver.Toasts()));
  if (const auto camera = driver.CameraPosition()) answer.Set("camera", Json().Set("x", camera->x).Set("y", camera->y));
  answer.Set("timeScale", Time::Scale()).Set("time", float(Time::RealNow())).Set("failures", Failures::Count());
}

void Date(Driver& driver, Arguments& arguments, Json&) {
  std::string text = arguments.Word();
  // A date with a time after a space may come unquoted as two words.
  if (arguments.Left()) text += " " + arguments.Word();
  const auto date = DateTime::Parse(text);
  if (!date) throw DriverError("not a date: " + text);
  driver.SetDate(*date);
}

void Key(Driver& driver, Arguments& arguments, Json&) {
  // Stops with one word left, which must be down or up: "key Left Shift down" joins Left and Shift
  // and leaves down.
  std::string name = arguments.Word();
  while (arguments.Left() > 1) name += " " + arguments.Word();  // "Left Shift"
  driver.Key(name, arguments.Either("down", "up"));
  driver.Step();
}

// Serves both down and move, which have the same signature. The finger stays where it is put when
// the command ends, so a gesture can be spread over several lines.
template <void (Driver::*kTouch)(Vec2, int)>
void TouchAt(Driver& driver, Arguments& arguments, Json&) {
  // Taken in a statement of its own, since the order in which call arguments are evaluated isn't
  // fixed and the pixel must be read before the finger.
  const Vec2 pixel = arguments.Pixel();
  (driver.*kTouch)(pixel, arguments.Finger());
  driver.Step();
}

void Up(Driver& driver, Arguments& arguments, Json&) {
  driver.Up(arguments.Finger());
  driver.Step();
}

// In tap, exactly two words mean a pixel and anything else a name, so "tap 120 40" touches a point
// and a name with a space in it needs quotes.
const std::map<std::string, void (*)(Driver&, Arguments&, Json&)> kCommands = {
    {"wait", [](Driver& d, Arguments& a, Json&) { d.Wait(a.Number()); }},
    {"until", Until},
    {"tap", [](Driver& d, Arguments& a, Json&) { a.Left() == 2 ? d.Tap(a.Pixel()) : d.Tap(a.Word()); }},
    {"down", TouchAt<&Driver::Down>},
    {"move", TouchAt<&Driver::Move>},
    {"up", Up},
    {"key", Key},
    {"type", [](Driver& d, Arguments& a, Json&) { d.Type(a.Word()); }},
    {"focus", [](Driver& d, Arguments& a, Json&) { d.SetFocus(a.Either("on", "off")); }},
    {"online", [](Driver& d, Arguments& a, Json&) { d.SetOnline(a.Either("on", "off")); }},
    {"date", Date},
    {"state", State},
    {"shot", [](Driver& d, Arguments& a, Json&) { d.Shot(a.Word()); }},
    {"autoplay", [](Driver& d, Arguments& a, Json& answer) { answer.Set("result", Autoplay(d, a.NumberOr(300))); }},
    {"monkey", [](Driver& d, Arguments& a, Json&) { Monkey(d, a.Number()); }},
};

}  // namespace

Json RunCommand(Driver& driver, std::string_view line) {
  try {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw DriverError("unknown command " + name);
    Json answer = Json().Set("ok", true);
    command->second(driver, arguments, answer);
    // Checked after the handler, because only the handler knows how many words it takes. The
    // command has then already had its effect, although the answer is an error.
    if (arguments.Left()) throw DriverError("unexpected " + arguments.Word());
    return answer;
  } catch (const std::exception& error) {
    return Json().Set("ok", false).Set("error", error.what());
  }
}
