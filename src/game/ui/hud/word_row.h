#pragma once

#include "engine/prelude.h"

#include <string>
#include <vector>

namespace tobbin {

/// The daily word as a row of labels, with the letters found so far picked out.
class WordRow {
public:
    /// Makes the labels under `parent`, anew whenever the word changes, and colours them.
    void Show(Object& parent, const TemplatePtr& letter, const std::string& word, int found, Color foundColor,
              Color missingColor);

private:
    std::string m_word;
    std::vector<Ref<ui::Text>> m_letters;
};

} // namespace tobbin
