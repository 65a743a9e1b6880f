// StrToInt against the reference grammar: the same value for every accepted
// text, and for every other text EConvertError with the text as typed.

#include "Referenz.h"

#include "platform/Ausnahmen.h"
#include "platform/Umwandlungen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Ends the run, so code after a call may rely on the failed condition not holding.
[[noreturn]] void Abweichung(std::string_view text, const std::string& was)
{
    // The text has no terminating zero, so the precision bounds the read; it must be an int and is
    // capped at 200 bytes, while %zu still gives the full length.
    std::fprintf(stderr, "StrToInt difference for %zu bytes \"%.*s\": %s\n", text.size(),
                 static_cast<int>(std::min<std::size_t>(text.size(), 200)), text.data(), was.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> erwartet = ReferenzStrToInt(text);
    try {
        const std::int32_t wert = StrToInt(text);
        // Without a reference value this call aborts, so erwartet holds one when it is
        // dereferenced below.
        if (!erwartet) Abweichung(text, "accepted as " + std::to_string(wert) + ", expected an error");
        if (*erwartet != wert)
            Abweichung(text, "gave " + std::to_string(wert) + ", expected " + std::to_string(*erwartet));
    } catch (const EConvertError& e) {
        if (erwartet) Abweichung(text, "rejected, expected " + std::to_string(*erwartet));
        // The whole input is quoted, leading spaces included. Any other exception type passes this
        // handler and ends the run too.
        if (e.Message() != "'" + std::string(text) + "' ist kein gültiger Integerwert")
            Abweichung(text, "wrong message: " + e.Message());
    }
    return 0;
}
