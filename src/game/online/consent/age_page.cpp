/*
 * Asks for the player's age, either with scrolling lists of years and months or with a slider,
 * then stores it and starts play. In the lists, taps, drags and arrow buttons just set
 * YearSelected and MonthSelected, and Update eases the lists towards them. A blank row sits among
 * the years, so each later year is one row further down than its number suggests; the conversions
 * between row and year must agree on this.
 */
#include "game/online/consent/age_page.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"
#include "platform/clock.h"
#include "platform/services/analytics.h"
#include "platform/settings.h"

namespace tobbin {
namespace {

constexpr std::array Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int MonthCount = Months.size();
constexpr const char* BlankRowText = "- - - -";
constexpr int YearAboveBlankRow = 2003;
constexpr int SpacerRows = 2;
constexpr float ScrollEasing = 0.26f; ///< The share of the way left that a list moves in a frame.

// The run object serves the current session, and GoogleAds::Create reads the age from there; the
// settings hold a stored copy.
void StoreAge(int age) {
    csMossaRun::Instance->hasPickedAge = true;
    csMossaRun::Instance->PlayersAge = age;
    Settings::SetInt("PlayersAge", age);
    Settings::SetInt("HasSetAge", 1);
}

void CloseAndStartFirstRun(Object& page) {
    PlayerData::AssignedAge = true;
    page.SetActive(false);
    NMenuManager::Manager->GetMainMenu2()->TapToPlayOnClick();
    Analytics::LogEvent("tutorial_begin", "step", "began");
}

// Moves by a share of the remaining distance: at 0.26, a list 100 units away moves 26 in the first
// frame and 19.24 in the next. A factor of 1 jumps straight to the row.
void EaseToRow(Object& list, int row, float factor = ScrollEasing) {
    Vec3 position = list.LocalPosition();
    position.y = Lerp(position.y, static_cast<float>(row) * AgePage::RowHeight, factor);
    list.SetLocalPosition(position);
}

/// Halves go to the even row.
int NearestRow(const Object& list) {
    return SaturateToInt(std::nearbyint(list.LocalPosition().y / AgePage::RowHeight));
}

int StepOf(std::string_view direction) {
    if (direction == "up") return 1;
    return direction == "down" ? -1 : 0;
}

} // namespace

void AgePage::Start() {
    FillYears();
    if (HasMonthList()) FillMonths();
    for (const Ref<Object>& marker : {MonthSelectedIcon, YearSelectedIcon}) {
        if (marker) marker->BringToFront();
    }
}

Object& AgePage::AddRow(Object& list, const std::string& text) {
    Object& row = Instantiate(AgeTemplate, list);
    row.GetInChildren<ui::Text>()->SetText(text);
    return row;
}

void AgePage::AddSpacers(Object& list) {
    // With these empty rows in front, the first choice is the third row of its list, which is the
    // one that counts as selected at scroll position 0 in the month list.
    for (int i = 0; i < SpacerRows; ++i) AddRow(list, "").Get<ui::Button>()->SetInteractable(false);
}

void AgePage::FillYears() {
    const auto addChoice = [this](const std::string& text) {
        Object& row = AddRow(*Content, text);
        row.Get<ui::Button>()->onClick.Add(this, [this, &row] { SelectedAge(row); });
    };

    // Kept from the moment the labels are made, because SelectedAge turns a label back into a year
    // with it. Reading the clock again could be a year off if the page stays open over New Year.
    m_labelYear = Clock::Now().Year();
    AddSpacers(*Content);
    for (int year = MinYear; year <= MaxYear; ++year) {
        addChoice(std::to_string(ShowAge ? m_labelYear - year : year));
        if (year == YearAboveBlankRow) addChoice(BlankRowText);
    }
    AddSpacers(*Content);
    // Jumps to two rows before the blank one, so that Update visibly glides the rest of the way
    // while no year is chosen.
    EaseToRow(*Content, YearAboveBlankRow - MinYear - 1, 1);
}

void AgePage::FillMonths() {
    AddSpacers(*MonthContent);
    for (std::size_t month = 0; month < Months.size(); ++month) {
        Object& row = AddRow(*MonthContent, Months[month]);
        // The name carries the index from 0 for SelectedMonth to read back: "Mar" is named 2 and
        // becomes month 3.
        row.SetName(std::to_string(month));
        row.Get<ui::Button>()->onClick.Add(this, [this, &row] { SelectedMonth(row); });
    }
    AddSpacers(*MonthContent);
}

void AgePage::Update() {
    OkayBttn->SetInteractable(YearSelected != BlankRow);
    // Easing during a drag would pull the list back from under the finger.
    if (m_dragging) return;
    if (HasMonthList()) EaseToRow(*MonthContent, MonthSelected - 1);
    EaseToRow(*Content, RowOfSelectedYear() + (isVerticalAlone ? 1 : 0));
}

int AgePage::RowOfSelectedYear() const {
    // The blank row follows 2003. If MinYear were 1950, 2003 would be row 53, the blank row 54 and
    // 2004 row 55.
    if (!HasYear()) return YearAboveBlankRow - MinYear + 1;
    return YearSelected - MinYear + (YearSelected > YearAboveBlankRow ? 1 : 0);
}

void AgePage::EndDragging(bool months) {
    m_dragging = false;
    if (months) {
        MonthSelected = std::clamp(NearestRow(*MonthContent) + 1, 1, MonthCount);
        return;
    }

    // The blank row counts as the year below it, so that a drag always ends on a year.
    const int year = MinYear + NearestRow(*Content) - (isVerticalAlone ? 1 : 0);
    // Undoes RowOfSelectedYear. With a MinYear of 1950, row 53 gives 2003, the blank row 54 gives
    // 2004, and row 55 first gives 2005 and is brought back to 2004.
    YearSelected = std::clamp(year > YearAboveBlankRow + 1 ? year - 1 : year, MinYear, MaxYear);
}

void AgePage::SelectedAge(const Object& row) {
    const auto number = ParseInt(row.GetInChildren<ui::Text>()->GetText());
    // The dashes of the blank row do not parse as a number, so tapping it clears the choice and
    // Update disables the OK button.
    if (!number) {
        YearSelected = BlankRow;
    } else {
        YearSelected = ShowAge ? m_labelYear - *number : *number;
    }
}

void AgePage::SelectedMonth(const Object& row) {
    if (const auto index = ParseInt(row.Name())) MonthSelected = *index + 1;
}

void AgePage::YearBttnPressed(std::string_view direction) {
    const int step = StepOf(direction);
    if (HasYear()) {
        YearSelected = std::clamp(YearSelected + step, MinYear, MaxYear);
    } else if (step != 0) {
        // From the blank row a step goes to its neighbour, 2004 for up and 2003 for down. An
        // unknown direction changes nothing.
        YearSelected = step > 0 ? YearAboveBlankRow + 1 : YearAboveBlankRow;
    }
}

void AgePage::MonthBttnPressed(std::string_view direction) {
    MonthSelected = std::clamp(MonthSelected + StepOf(direction), 1, MonthCount);
}

int AgePage::SelectedAgeInYears() const {
    if (ShowAge) return m_labelYear - YearSelected;
    const DateTime now = Clock::Now();
    // A birthday in the current month counts as still to come: someone born in June 2010 is 13
    // throughout June 2024 and 14 from July.
    return now.Year() - YearSelected - (MonthSelected >= now.Month() ? 1 : 0);
}

void AgePage::OkayButtonPressed() {
    if (!HasYear()) return errorText->Self().SetActive(true);
    // Choosing the current year with a month not yet over gives -1, which is stored as 0.
    const int age = std::max(SelectedAgeInYears(), 0);
    StoreAge(age);
    Log::Debug("BQ_ADVERT: AGE SET = {}", age);
    ClosePopup();
}

void AgePage::ShowPopup() {
    AgePageParent->SetActive(true);
}

void AgePage::ClosePopup() {
    csMossaRun::Instance->IsInvincible = true;
    CloseAndStartFirstRun(*AgePageParent);
}

void SliderAgePage::Start() {
    OkayButton->onClick.Add(this, &SliderAgePage::OkayButtonClicked);
    OkayButton->SetInteractable(false);
}

void SliderAgePage::Update() {
    // The slider's minimum doubles as a sign that it has been moved. If it starts at 0,
    // OnSliderChange raises it to 1 on the first change, and OK is enabled from then on.
    if (AgeSlider->Min() > 0) OkayButton->SetInteractable(true);
}

void SliderAgePage::OnSliderChange() {
    if (AgeSlider->Min() < 1) AgeSlider->SetRange(1, AgeSlider->Max());
    const int age = SaturateToInt(AgeSlider->Value());
    // The plus sign is for display; the age that gets stored is the bare number.
    AgeText->SetText(fmt::format("{}{}", age, age == TopAge ? "+" : ""));
}

void SliderAgePage::OkayButtonClicked() {
    StoreAge(SaturateToInt(AgeSlider->Value()));
    ClosePopup();
}

void SliderAgePage::ClosePopup() {
    CloseAndStartFirstRun(*Parent);
}

} // namespace tobbin
