#include "zvm/verbs/connection.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "zvm/points/field.h"

namespace zevfit::verbs {
namespace {

namespace fs = std::filesystem;

/// Words of connections that tell nobody how to get in.
constexpr std::array<std::string_view, 15> kOpenWords{
    "dbname", "database", "host",   "hostaddr", "server", "port",          "user",   "uid",
    "dsn",    "service",  "driver", "schemas",  "tables", "active_schema", "sslmode"};

/// How the names of GDAL's own file systems begin.
constexpr std::string_view kVirtual = "/vsi";
/// How sources begin that are XML or JSON.
constexpr std::string_view kInline = "<{";
/// In the place of what is not shown.
constexpr const char* kNothing = "...";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
/// Between the words of any driver.
bool isSeparator(char c) { return isBlank(c) || c == ';' || c == ','; }

/// Behind a value: in quotes with backslashes as those of PostgreSQL, in braces as those of ODBC,
/// or up to a separator that no backslash stands in front of.
std::size_t valueEnd(std::string_view text, std::size_t at) {
  constexpr std::string_view kOpening = "'\"{", kClosing = "'\"}";
  const std::size_t kind = at < text.size() ? kOpening.find(text[at]) : kOpening.npos;
  const bool isQuoted = kind != kOpening.npos;
  if (isQuoted) ++at;
  for (; at < text.size(); ++at) {
    const bool isEnd = isQuoted ? text[at] == kClosing[kind] : isSeparator(text[at]);
    const bool isTwice = isQuoted && isEnd && text.substr(at + 1, 1) == text.substr(at, 1);
    if (isEnd && !isTwice) break;
    if (isTwice || text[at] == '\\') ++at;
  }
  // What stands right behind a quote is no word of its own.
  while (at < text.size() && !isSeparator(text[at])) ++at;
  return std::min(at, text.size());
}

bool isOpenWord(std::string_view word) {
  return std::ranges::count(kOpenWords, zvm::lowerCase(word)) > 0;
}

/// A value could be a whole connection of its own.
bool isPlainValue(std::string_view value) { return value.find_first_of("@=") == value.npos; }

/// "host=h" where that may be shown; a name alone only as the first, and where it is no user with a
/// password. Empty otherwise.
std::string shownWord(std::string_view word, std::string_view value, bool isAlone, bool isFirst) {
  if (!isPlainValue(value)) return "";
  if (!isAlone) return isOpenWord(word) ? std::string(word) + '=' + std::string(value) : "";
  return isFirst && word.find('/') == word.npos ? std::string(word) : "";
}

/// Of "dbname=geo password=p host=h", with blanks, commas or semicolons between.
std::string shownWords(std::string_view text) {
  std::string shown, separator;
  bool isFirst = true;
  for (std::size_t at = 0; at < text.size(); isFirst = false) {
    const std::size_t first = at;
    while (at < text.size() && !isSeparator(text[at]) && text[at] != '=') ++at;
    const std::string_view word = text.substr(first, at - first);
    std::size_t sign = at;
    while (sign < text.size() && isBlank(text[sign])) ++sign;
    const bool isAlone = sign == text.size() || text[sign] != '=';
    std::string_view value;
    if (!isAlone) {
      std::size_t begin = sign + 1;
      while (begin < text.size() && isBlank(text[begin])) ++begin;
      at = valueEnd(text, begin);
      value = text.substr(begin, at - begin);
    }
    const std::string one = shownWord(word, value, isAlone, isFirst);
    if (!one.empty()) shown += (shown.empty() ? "" : separator) + one;
    if (at < text.size()) separator = text[at++];
    while (at < text.size() && isSeparator(text[at])) ++at;
  }
  return shown;
}

bool isOfScheme(char c) {
  constexpr std::string_view kSigns = "+.-_";
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || kSigns.find(c) != kSigns.npos;
}

/// "/vsizip//vsicurl", the names of file systems of GDAL at the beginning of a text.
std::string_view systemsOf(std::string_view text) {
  std::size_t end = 0;
  for (std::size_t next = 0; text.substr(next).starts_with(kVirtual);) {
    end = std::min(text.find_first_of("/?&#@=%", next + kVirtual.size()), text.size());
    next = std::min(end + 1, text.size());
  }
  return text.substr(0, end);
}

/// "user:password@" may stand in front of the host, and anything behind a question mark.
std::string shownAddress(std::string_view address) {
  const std::size_t host = address.find("://") + 3;
  std::string_view place = address.substr(host);
  place.remove_prefix(place.rfind('@') + 1);
  place = place.substr(0, place.find_first_of("?&#"));
  return std::string(address.substr(0, host)) + std::string(isPlainValue(place) ? place : "");
}

/// Of a file that GDAL finds on a server or in an archive, such as
/// "/vsizip//vsicurl/http://user:password@host/a.zip".
std::string shownVirtual(std::string_view text) {
  const std::size_t mark = text.find("://");
  std::size_t scheme = std::min(mark, text.size());
  while (scheme > 0 && isOfScheme(text[scheme - 1])) --scheme;
  std::string_view front = text.substr(0, mark == text.npos ? text.size() : scheme);
  const std::size_t end = front.find_first_of("?&#");
  front = front.substr(0, end);
  if (front.find_first_of("@=%") != front.npos) return std::string(systemsOf(front));
  const bool isWhole = end == front.npos && mark != text.npos;
  return std::string(front) + (isWhole ? shownAddress(text.substr(scheme)) : "");
}

/// Of a source that is no name but the thing itself its first word, as of XML its first tag.
std::string shownInline(std::string_view text) {
  std::size_t end = 1;
  while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])) != 0) ++end;
  const bool isTag = text.front() == '<' && end > 1;
  return std::string(text.substr(0, isTag ? end : 1)) + (isTag ? ">" : "") + kNothing;
}

bool isAddress(std::string_view text) {
  const std::size_t end = text.find("://");
  return end != text.npos && std::ranges::all_of(text.substr(0, end), isOfScheme);
}

std::string shownRest(std::string_view rest) {
  std::error_code unknown;
  if (fs::exists(rest, unknown)) return std::string(rest);
  if (isAddress(rest)) return shownAddress(rest);
  const std::size_t user = rest.find_first_of("@=");
  const bool isUser = user != rest.npos && rest[user] == '@';
  return shownWords(isUser ? rest.substr(rest.rfind('@') + 1) : rest);
}

}  // namespace

bool isConnection(const std::string& source) {
  const std::size_t colon = source.find(':');
  if (colon == source.npos || colon < 2) return false;
  const auto isLetter = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
  std::error_code unknown;
  return std::all_of(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(colon),
                     isLetter) &&
         !fs::exists(source, unknown);
}

std::string shownSource(const std::string& source, bool isSpatial) {
  std::error_code unknown;
  if (fs::exists(source, unknown)) return source;
  const std::size_t first = source.find_first_not_of(" \t\r\n");
  if (first != source.npos && kInline.find(source[first]) != kInline.npos)
    return shownInline(std::string_view(source).substr(first));
  if (isAddress(source)) return shownAddress(source);
  if (isConnection(source)) {
    const std::size_t colon = source.find(':') + 1;
    return source.substr(0, colon) + shownRest(std::string_view(source).substr(colon));
  }
  if (source.find("://") != source.npos || source.starts_with(kVirtual))
    return shownVirtual(source);
  if (!isSpatial || isPlainValue(source)) return source;
  const std::string shown = shownWords(source);
  return shown.empty() ? kNothing : shown;
}

}  // namespace zevfit::verbs
