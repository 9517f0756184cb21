#pragma once

#include "engine/prelude.h"
#include "platform/clock.h"

#include <optional>
#include <vector>

namespace tobbin {

class CharacterData;

/// An offer that lasts for a time.
struct SaleItem {
    /// Fills `Timer` from the four parts.
    void CalculateTimeInSeconds();

    std::string Name;
    SpritePtr Icon;
    int SalePercentage = 0;
    int Days = 0, Hours = 0, Minutes = 0, Seconds = 0;
    float Timer = 0; ///< Seconds.
};

struct SaleCharacter : SaleItem {
    Ref<CharacterData> linkedCharacter;
};

struct SaleCurrency : SaleItem {
    int amount = 0;
};

/// Keeps one character offer and one currency offer running, each drawn at random when the last has ended.
class SalesSystem : public Component {
public:
    std::vector<SaleCharacter> SaleCharacters;
    std::vector<SaleCurrency> SaleCurrencies;
    std::optional<SaleCharacter> CurrentSaleCharacter;
    std::optional<SaleCurrency> CurrentSaleCurrency;
    DateTime CharacterEndTime, CurrencyEndTime;
    TimeSpan CharacterSaleTimeLeft, CurrencySaleTimeLeft;
    std::string CharacterSaleTimeLeftInspector, CurrencySaleTimeLeftInspector; ///< [-][d.]hh:mm:ss[.fffffff]

protected:
    void Update() override;
};

/// The clock of the weekend sale. Times read like "1 DAYS 05:03:12".
class SaleManager {
public:
    static bool IsSaleDay();
    static std::string TimeUntilSaleEnd();
    static std::string TimeUntilNextSale();
    /// The same time of day on the first such weekday after `date`.
    static DateTime Next(DateTime date, Weekday day);
};

} // namespace tobbin
