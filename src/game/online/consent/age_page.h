#pragma once

#include "engine/prelude.h"

#include <string>
#include <string_view>

// The pages that ask a new player's age. Each stores it, closes and starts the first run.
namespace tobbin {

/// A scrolling list of years of birth, with or without months, or of ages.
class AgePage : public Component {
public:
    static constexpr float RowHeight = 80;

    // Values of YearSelected that are no year.
    static constexpr int NothingChosen = 0;
    static constexpr int BlankRow = 1000;

    void SelectedAge(const Object& row);
    void SelectedMonth(const Object& row);

    /// "up" or "down".
    void YearBttnPressed(std::string_view direction);
    void MonthBttnPressed(std::string_view direction);

    void Dragging() { m_dragging = true; }

    /// Selects the row that the month list, or else the year list, was left on.
    void EndDragging(bool months);

    void OkayButtonPressed();
    void ShowPopup();
    void ClosePopup();

    Ref<Object> AgePageParent;
    TemplatePtr AgeTemplate;  ///< One row: a button with a text under it.
    Ref<Object> Content;      ///< Of the year list. Its local y is the scroll position.
    Ref<Object> MonthContent; ///< Optional, like the two markers.
    Ref<Object> MonthSelectedIcon, YearSelectedIcon;
    Ref<ui::Button> OkayBttn;
    Ref<ui::Text> errorText;

    int MinYear = 1900;
    int MaxYear = 2019;
    bool ShowAge = false;         ///< The rows are ages, and no month is asked.
    bool isVerticalAlone = false; ///< The selected row sits one row higher in its window.
    int YearSelected = BlankRow;
    int MonthSelected = 1;

protected:
    void Start() override;
    void Update() override;

private:
    void FillYears();
    void FillMonths();
    Object& AddRow(Object& list, const std::string& text);
    void AddSpacers(Object& list);
    bool HasMonthList() const { return !ShowAge && MonthContent; }
    bool HasYear() const { return YearSelected != BlankRow && YearSelected != NothingChosen; }
    int RowOfSelectedYear() const;
    int SelectedAgeInYears() const;

    int m_labelYear = 0; ///< The year that the ages in the rows count back from.
    bool m_dragging = false;
};

/// One slider of ages. Its button waits until the slider has been moved.
class SliderAgePage : public Component {
public:
    static constexpr int TopAge = 65; ///< Stands for that age or more.

    void OnSliderChange();
    void OkayButtonClicked();
    void ClosePopup();

    Ref<Object> Parent;
    Ref<ui::Slider> AgeSlider;
    Ref<ui::Text> AgeText;
    Ref<ui::Button> OkayButton;

protected:
    void Start() override;
    void Update() override;
};

} // namespace tobbin
