// Decimal points of the regional settings, derived from the Unicode CLDR locale data as shipped
// with Qt 6.4 (QLocale::decimalPoint of every locale it knows). One entry per language: the
// decimal point of its main territory; and one per language and territory whose decimal point
// differs from that. Sorted by name for the binary search.
#include "form/locale_decimal_points.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace form {
namespace {

// One row of the table below. Both views point at string literals, which live as long as the
// program, so a point found here can be handed out without a copy. The rows are checked at compile
// time: an entry added in the wrong place stops the build at the static_assert, because the binary
// search would miss names in an unsorted table.
struct LocaleDecimalPoint {
  // The search key, compared byte by byte. The underscore sorts after digits and capitals but
  // before lower-case letters, so "es_419" stands before "es_BR" and "ar_TN" before "arn". A bare
  // language comes ahead of its own territories.
  std::string_view locale;  // "language" or "language_TERRITORY"
  std::string_view point;
};

// clang-format off
constexpr LocaleDecimalPoint localeDecimalPoints[] = {
    {"aa", "."}, {"ab", "."}, {"af", ","}, {"agq", ","}, {"ak", "."}, {"am", "."}, {"an", "."},
    {"ar", "\u066B"}, {"ar_AE", "."}, {"ar_DZ", ","}, {"ar_EH", "."}, {"ar_LY", ","},
    {"ar_MA", ","}, {"ar_TN", ","}, {"arn", "."}, {"as", "."}, {"asa", "."}, {"ast", ","},
    {"az", ","}, {"az_IR", "."}, {"ba", "."}, {"bas", ","}, {"be", ","}, {"bem", "."}, {"bez", "."},
    {"bg", ","}, {"bgn", "."}, {"blt", "."}, {"bm", "."}, {"bn", "."}, {"bo", "."}, {"br", ","},
    {"brx", "."}, {"bs", ","}, {"bss", "."}, {"byn", "."}, {"ca", ","}, {"cch", "."}, {"ccp", "."},
    {"ce", "."}, {"ceb", "."}, {"cgg", "."}, {"chr", "."}, {"cic", "."}, {"ckb", "\u066B"},
    {"co", "."}, {"cs", ","}, {"cu", "."}, {"cv", "."}, {"cy", "."}, {"da", ","}, {"dav", "."},
    {"de", ","}, {"de_CH", "."}, {"de_LI", "."}, {"dje", "."}, {"doi", "."}, {"dsb", ","},
    {"dua", ","}, {"dv", "."}, {"dyo", ","}, {"dz", "."}, {"ebu", "."}, {"ee", "."}, {"el", ","},
    {"en", "."}, {"en_AT", ","}, {"en_BE", ","}, {"en_DE", ","}, {"en_DK", ","}, {"en_FI", ","},
    {"en_NL", ","}, {"en_SE", ","}, {"en_SI", ","}, {"en_ZA", ","}, {"eo", ","}, {"es", ","},
    {"es_419", "."}, {"es_BR", "."}, {"es_BZ", "."}, {"es_CU", "."}, {"es_DO", "."}, {"es_GT", "."},
    {"es_HN", "."}, {"es_MX", "."}, {"es_NI", "."}, {"es_PA", "."}, {"es_PE", "."}, {"es_PR", "."},
    {"es_SV", "."}, {"es_US", "."}, {"et", ","}, {"eu", ","}, {"ewo", ","}, {"fa", "\u066B"},
    {"ff", ","}, {"fi", ","}, {"fil", "."}, {"fo", ","}, {"fr", ","}, {"fur", ","}, {"fy", ","},
    {"ga", "."}, {"gaa", "."}, {"gd", "."}, {"gez", "."}, {"gl", ","}, {"gn", "."}, {"gsw", "."},
    {"gu", "."}, {"guz", "."}, {"gv", "."}, {"ha", "."}, {"haw", "."}, {"he", "."}, {"hi", "."},
    {"hr", ","}, {"hsb", ","}, {"hu", ","}, {"hy", ","}, {"ia", ","}, {"id", ","}, {"ig", "."},
    {"ii", "."}, {"io", "."}, {"is", ","}, {"it", ","}, {"it_CH", "."}, {"iu", "."}, {"ja", "."},
    {"jbo", "."}, {"jgo", ","}, {"jmc", "."}, {"jv", ","}, {"ka", ","}, {"kab", ","}, {"kaj", "."},
    {"kam", "."}, {"kcg", "."}, {"kde", "."}, {"kea", ","}, {"ken", "."}, {"kgp", ","},
    {"khq", "."}, {"ki", "."}, {"kk", ","}, {"kkj", ","}, {"kl", ","}, {"kln", "."}, {"km", ","},
    {"kn", "."}, {"ko", "."}, {"kok", "."}, {"kpe", "."}, {"ks", "\u066B"}, {"ksb", "."},
    {"ksf", ","}, {"ksh", ","}, {"ku", ","}, {"kw", "."}, {"ky", ","}, {"la", "."}, {"lag", "."},
    {"lb", ","}, {"lg", "."}, {"lkt", "."}, {"ln", ","}, {"lo", ","}, {"lrc", "\u066B"},
    {"lt", ","}, {"lu", ","}, {"luo", "."}, {"luy", "."}, {"lv", ","}, {"mai", "."}, {"mas", "."},
    {"mer", "."}, {"mfe", "."}, {"mg", "."}, {"mgh", ","}, {"mgo", "."}, {"mi", "."}, {"mk", ","},
    {"ml", "."}, {"mn", "."}, {"mni", "."}, {"moh", "."}, {"mr", "."}, {"ms", "."}, {"ms_BN", ","},
    {"ms_ID", ","}, {"mt", "."}, {"mua", ","}, {"mus", "."}, {"my", "."}, {"myv", "."},
    {"mzn", "\u066B"}, {"naq", "."}, {"nb", ","}, {"nd", "."}, {"nds", ","}, {"ne", "."},
    {"nl", ","}, {"nmg", ","}, {"nn", ","}, {"nnh", ","}, {"nqo", "."}, {"nr", "."}, {"nso", "."},
    {"nus", "."}, {"nv", "."}, {"ny", "."}, {"nyn", "."}, {"oc", "."}, {"om", "."}, {"or", "."},
    {"os", ","}, {"osa", "."}, {"pa", "."}, {"pa_PK", "\u066B"}, {"pcm", "."}, {"pl", ","},
    {"prg", "."}, {"ps", "\u066B"}, {"pt", ","}, {"qu", "."}, {"qu_BO", ","}, {"quc", "."},
    {"rm", "."}, {"rn", ","}, {"ro", ","}, {"rof", "."}, {"ru", ","}, {"rw", ","}, {"rwk", "."},
    {"sa", "."}, {"sah", ","}, {"saq", "."}, {"sat", "."}, {"sbp", "."}, {"sc", ","}, {"scn", "."},
    {"sd", "\u066B"}, {"sd_IN", "."}, {"sdh", "."}, {"se", ","}, {"seh", ","}, {"ses", "."},
    {"sg", ","}, {"shi", ","}, {"si", "."}, {"sid", "."}, {"sk", ","}, {"sl", ","}, {"sma", "."},
    {"smj", "."}, {"smn", ","}, {"sms", "."}, {"sn", "."}, {"so", "."}, {"sq", ","}, {"sr", ","},
    {"ss", "."}, {"ssy", "."}, {"st", "."}, {"su", ","}, {"sv", ","}, {"sw", "."}, {"sw_CD", ","},
    {"syr", "."}, {"szl", "."}, {"ta", "."}, {"te", "."}, {"teo", "."}, {"tg", ","}, {"th", "."},
    {"ti", "."}, {"tig", "."}, {"tk", ","}, {"tn", "."}, {"to", "."}, {"tpi", "."}, {"tr", ","},
    {"trv", "."}, {"ts", "."}, {"tt", ","}, {"twq", "."}, {"tzm", ","}, {"ug", "."}, {"uk", ","},
    {"ur", "."}, {"ur_IN", "\u066B"}, {"uz", ","}, {"uz_AF", "\u066B"}, {"vai", "."}, {"ve", "."},
    {"vi", ","}, {"vo", "."}, {"vun", "."}, {"wa", "."}, {"wae", ","}, {"wal", "."}, {"wbp", "."},
    {"wo", ","}, {"xh", "."}, {"xog", "."}, {"yav", ","}, {"yi", "."}, {"yo", "."}, {"yrl", ","},
    {"yue", "."}, {"zgh", ","}, {"zh", "."}, {"zu", "."},
};
// clang-format on

static_assert(std::ranges::is_sorted(localeDecimalPoints, {}, &LocaleDecimalPoint::locale));

// Looks up one exact name, case included, and never shortens it; falling back from a territory to
// its language is left to regionalDecimalPoint.
std::optional<std::string_view> find(std::string_view locale) {
  // Gives the first entry whose name is not less than `locale`, which is a match only if the name
  // is in the table.
  const auto* entry =
      std::ranges::lower_bound(localeDecimalPoints, locale, {}, &LocaleDecimalPoint::locale);
  // A miss shows in two ways. A name after "zu" gives the end, which must not be dereferenced, so
  // that test comes first. Any other missing name gives its successor: "de_JP" lands on "de_LI",
  // whose "." would be wrong for "de", and the name comparison rejects it.
  if (entry == std::end(localeDecimalPoints) || entry->locale != locale) return std::nullopt;
  return entry->point;
}

}  // namespace

// Tries the most specific name first. For "sw" and "CD" it finds "sw_CD" and returns ","; for "sw"
// and "KE" there is no such entry, so "sw" decides and gives ".". The returned view refers to the
// table, not to the arguments, and stays valid after they are gone.
std::optional<std::string_view> regionalDecimalPoint(std::string_view language,
                                                     std::string_view territory) {
  // Without a territory the key would end in a bare underscore, as in "de_", which no entry has.
  if (!territory.empty()) {
    std::string locale{language};
    locale += '_';
    locale += territory;
    // A miss is not the final answer here: a territory is listed only where its point differs from
    // the language's.
    if (const auto point = find(locale)) return point;
  }
  return find(language);
}

}  // namespace form
