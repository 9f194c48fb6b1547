/*
 * Turns one line of script text into a typed command or an error message. ParseScriptLine strips
 * the comment, splits the rest into Words, looks the first word up in Forms and lets that
 * command's parser check the arguments. The parsers work on views into the caller's line and copy
 * what the command keeps. They judge only the form of a line; whether a target exists or the game
 * is running is left to whoever runs the command.
 */
#include "app/sim/script_parser.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "app/sim/script_number.h"
#include "engine/core/wall_clock.h"

namespace sim {
namespace {

// Counts '\r' as space, so scripts with Windows line ends read the same.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Follows double quotes along the line so that a '#' inside them stays. "wait 1 # pause" becomes
// "wait 1 ", while "pref k string a#b" is kept whole because no space stands before the '#'. After
// a quote that is never closed, no comment is recognized.
std::string_view StripComment(std::string_view line) {
  bool inQuotes = false;
  for (size_t i = 0; i < line.size(); ++i) {
    // Backslashes escape only inside quotes; outside they are ordinary characters. Without the
    // skip, the \" in "a\"b" would end the quoted part too early.
    if (line[i] == '\\' && inQuotes) {
      ++i;  // an escaped character, perhaps a quote
    } else if (line[i] == '"') {
      inQuotes = !inQuotes;
    } else if (line[i] == '#' && !inQuotes && (i == 0 || IsSpace(line[i - 1]))) {
      return line.substr(0, i);
    }
  }
  return line;
}

// Returns a narrower view of the same text, which is empty when there are only spaces.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The words of a line, each remembering where it starts, so a command can
// take "the rest of the line" (a text value, a JSON value) whole.
struct Words {
  // Both members are views, so the text given to the constructor must outlive the object. From
  // also relies on the items pointing into `line`.
  std::string_view line;
  std::vector<std::string_view> items;

  explicit Words(std::string_view text) : line(text) {
    size_t i = 0;
    while (i < text.size()) {
      while (i < text.size() && IsSpace(text[i])) ++i;
      const size_t start = i;
      while (i < text.size() && !IsSpace(text[i])) ++i;
      // Spaces at the end of the line leave start and i equal; the test keeps them from adding an
      // empty word.
      if (i > start) items.push_back(text.substr(start, i - start));
    }
  }
  size_t Count() const { return items.size(); }
  // Finds the word's offset by subtracting pointers, then takes everything from there on. For
  // "pref k string a  b", From(3) is "a  b" with both inner spaces kept. The index must be below
  // Count().
  std::string_view From(size_t index) const {
    return Trim(line.substr(static_cast<size_t>(items[index].data() - line.data())));
  }
};

// A result carries either a command or an error; a blank line has neither.
ParsedLine Fail(std::string error) { return {std::nullopt, std::move(error)}; }
ParsedLine Made(ScriptCommand command) { return {std::move(command), {}}; }

// Names the command from the first word, so there must be at least one.
ParsedLine WrongShape(const Words& words, const std::string& usage) {
  const std::string name(words.items[0]);
  return Fail(name + " expects: " + usage);
}

// Exact word counts for the commands that take fixed arguments.
bool HasWords(const Words& words, size_t count) { return words.Count() == count; }

// Returns nothing exactly when it has filled `error`, which the caller then reports.
std::optional<eng::PrefValue> PrefValueOf(std::string_view type, std::string_view text, std::string& error) {
  if (type == "int") {
    if (auto value = ParseInt32(text)) return eng::PrefValue{*value};
    error = "pref: '" + std::string(text) + "' is not a 32-bit integer";
  } else if (type == "float") {
    // Read as a double and narrowed to the float that is stored.
    if (auto value = ParseNumber(text)) return eng::PrefValue{static_cast<float>(*value)};
    error = "pref: '" + std::string(text) + "' is not a number";
  } else if (type == "string") {
    // A JSON-quoted text may be empty or hold spaces at its ends.
    if (!text.starts_with('"')) return eng::PrefValue{std::string(text)};
    // Exceptions are turned off: broken JSON gives a discarded value, which is not a string and so
    // reaches the error below. That covers a missing closing quote and text after it.
    const nlohmann::json quoted = nlohmann::json::parse(text, nullptr, false);
    if (quoted.is_string()) return eng::PrefValue{quoted.get<std::string>()};
    error = "pref: " + std::string(text) + " is not a JSON-quoted text";
  } else {
    error = "pref: the type must be int, float or string, not '" + std::string(type) + "'";
  }
  return std::nullopt;
}

ParsedLine ParsePref(const Words& words, const std::string& usage) {
  if (words.Count() < 4) return WrongShape(words, usage);
  const std::string_view type = words.items[2];
  // Only a string may spread over several words. "pref k int 1 2" is refused here, while "pref k
  // string 1 2" stores "1 2".
  if (type != "string" && words.Count() != 4) return WrongShape(words, usage);
  std::string error;
  auto value = PrefValueOf(type, words.From(3), error);
  if (!value) return Fail(error);
  return Made(PrefCommand{std::string(words.items[1]), std::move(*value)});
}

ParsedLine ParseRemote(const Words& words, const std::string& usage) {
  // Three words are the least, not the exact count, since JSON may hold spaces: in `remote k {"a":
  // 1}` the value is the third and fourth word together.
  if (words.Count() < 3) return WrongShape(words, usage);
  const std::string_view text = words.From(2);
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  // A parsed `null` is a valid value; only text that is not JSON at all is discarded.
  if (value.is_discarded()) return Fail("remote: " + std::string(text) + " is not JSON (texts go in double quotes)");
  return Made(RemoteCommand{std::string(words.items[1]), std::move(value)});
}

ParsedLine ParseClock(const Words& words, const std::string& usage) {
  if (!HasWords(words, 2)) return WrongShape(words, usage);
  const std::string_view text = words.items[1];
  // The leading '+' alone decides between moving the clock and setting it. "+90" moves it forward
  // by 90 seconds; "90" is read as a local time and refused.
  if (text.starts_with('+')) {
    const auto seconds = ParseNumber(text);
    // The clock command cannot move time backwards by an amount: "+-5" already fails as a number.
    if (!seconds || *seconds < 0) return Fail("clock: '" + std::string(text) + "' is not +SECONDS (zero or more)");
    return Made(ClockCommand{std::nullopt, *seconds});
  }
  const auto ticks = eng::ParseIsoLocal(text);
  if (!ticks) return Fail("clock: '" + std::string(text) + "' is not a local time like 2026-01-01T12:00:00");
  return Made(ClockCommand{*ticks, 0});
}

ParsedLine ParseWait(const Words& words, const std::string& usage) {
  if (!HasWords(words, 2)) return WrongShape(words, usage);
  const auto seconds = ParseNumber(words.items[1]);
  if (!seconds || *seconds < 0)
    return Fail("wait: '" + std::string(words.items[1]) + "' is not a number of seconds (zero or more)");
  // Seconds become frames at 60 a second, rounded to the nearest: 0.5 gives 30 and 1.51 gives 91.
  // At least one frame is run, so "wait 0" still lets the game take a step.
  const int64_t frames = std::max<int64_t>(1, std::llround(*seconds * 60));
  return Made(WaitCommand{frames});
}

// Words other than the two are refused, so the comparison below can treat "not gained" as "lost".
ParsedLine ParseFocus(const Words& words, const std::string& usage) {
  if (!HasWords(words, 2) || (words.items[1] != "lost" && words.items[1] != "gained")) return WrongShape(words, usage);
  return Made(FocusCommand{words.items[1] == "gained"});
}

ParsedLine ParseAds(const Words& words, const std::string& usage) {
  using cv::InterstitialAvailability;
  using cv::RewardedOutcome;
  // Built once, on the first call, and shared by later lines.
  static const std::map<std::string_view, RewardedOutcome> kRewarded = {{"finished", RewardedOutcome::Finished},
                                                                        {"skipped", RewardedOutcome::Skipped},
                                                                        {"failed", RewardedOutcome::Failed},
                                                                        {"unavailable", RewardedOutcome::Unavailable}};
  static const std::map<std::string_view, InterstitialAvailability> kInterstitial = {
      {"ready", InterstitialAvailability::Ready}, {"none", InterstitialAvailability::None}};
  if (!HasWords(words, 3)) return WrongShape(words, usage);
  const std::string_view kind = words.items[1], outcome = words.items[2];
  // The lookup is tested before at(), which would throw for an unknown word. A word of the other
  // kind, as in "ads rewarded ready", ends in the usage message.
  if (kind == "rewarded" && kRewarded.count(outcome)) return Made(RewardedAdCommand{kRewarded.at(outcome)});
  if (kind == "interstitial" && kInterstitial.count(outcome))
    return Made(InterstitialAdCommand{kInterstitial.at(outcome)});
  return WrongShape(words, usage);
}

ParsedLine ParseStore(const Words& words, const std::string& usage) {
  using Kind = cv::PurchaseOutcome::Kind;
  if (!HasWords(words, 3) || words.items[1] != "next") return WrongShape(words, usage);
  const std::string_view outcome = words.items[2];
  if (outcome == "success") return Made(StoreCommand{{Kind::Success, {}}});
  if (outcome == "cancel") return Made(StoreCommand{{Kind::Cancel, {}}});
  if (outcome == "deferred") return Made(StoreCommand{{Kind::Deferred, {}}});
  // "fail:" is five characters long, so a reason of at least one must follow: "fail:timeout" gives
  // "timeout". The exact word count above means that a reason cannot hold spaces.
  if (outcome.starts_with("fail:") && outcome.size() > 5)
    return Made(StoreCommand{{Kind::Fail, std::string(outcome.substr(5))}});
  return WrongShape(words, usage);
}

// Commands that take no argument.
template <class Command>
std::function<ParsedLine(const Words&, const std::string&)> Plain() {
  // Has the same signature as the other parsers, so it fits the table. Extra words are refused:
  // "launch now" is an error.
  return [](const Words& words, const std::string& usage) {
    if (!HasWords(words, 1)) return WrongShape(words, usage);
    return Made(Command{});
  };
}

// The target is one word and stays unchecked text here.
ParsedLine ParseTap(const Words& words, const std::string& usage) {
  if (!HasWords(words, 2)) return WrongShape(words, usage);
  return Made(TapCommand{std::string(words.items[1])});
}

ParsedLine ParseDrag(const Words& words, const std::string& usage) {
  if (!HasWords(words, 3)) return WrongShape(words, usage);
  return Made(DragCommand{std::string(words.items[1]), std::string(words.items[2])});
}

// The file name is a single word, so a path with spaces does not fit the form.
ParsedLine ParseScreenshot(const Words& words, const std::string& usage) {
  if (!HasWords(words, 2)) return WrongShape(words, usage);
  return Made(ScreenshotCommand{std::string(words.items[1])});
}

// A command's usage goes with it, so a message shows the right form.
struct Form {
  const char* usage;
  std::function<ParsedLine(const Words&, const std::string&)> parse;
};

// Built on first use and kept for the whole run. The keys are views of string literals, so they
// stay valid. A new command needs its entry here and a place in the ScriptCommand variant.
const std::map<std::string_view, Form>& Forms() {
  static const std::map<std::string_view, Form> forms = {
      {"pref", {"pref KEY int|float|string VALUE", ParsePref}},
      {"remote", {"remote KEY JSON", ParseRemote}},
      {"clock", {"clock ISO-LOCAL-TIME or clock +SECONDS", ParseClock}},
      {"launch", {"launch", Plain<LaunchCommand>()}},
      {"wait", {"wait SECONDS", ParseWait}},
      {"tap", {"tap TARGET", ParseTap}},
      {"drag", {"drag TARGET TARGET", ParseDrag}},
      {"focus", {"focus lost|gained", ParseFocus}},
      {"restart", {"restart", Plain<RestartCommand>()}},
      {"ads", {"ads rewarded finished|skipped|failed|unavailable or ads interstitial ready|none", ParseAds}},
      {"store", {"store next success|cancel|deferred|fail:REASON", ParseStore}},
      {"screenshot", {"screenshot FILE", ParseScreenshot}},
      {"state", {"state", Plain<StateCommand>()}},
  };
  return forms;
}

}  // namespace

ParsedLine ParseScriptLine(std::string_view line) {
  const Words words(StripComment(line));
  // A blank or comment-only line returns both members empty, which the runner takes as success. It
  // also ensures that the first word exists below.
  if (words.Count() == 0) return {};
  const auto form = Forms().find(words.items[0]);
  if (form == Forms().end()) return Fail("unknown command '" + std::string(words.items[0]) + "'");
  return form->second.parse(words, form->second.usage);
}

}  // namespace sim
