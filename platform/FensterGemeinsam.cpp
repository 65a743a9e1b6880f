#include "platform/Fenster.h"

namespace rz {

std::int32_t Zahl(const Edit& feld)
{
    return StrToInt(feld.Text());
}

std::int32_t ZahlOderNull(const Edit& feld)
{
    const std::string text = feld.Text();
    return text.empty() ? 0 : StrToInt(text);
}

}  // namespace rz
