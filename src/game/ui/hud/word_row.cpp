/*
 * Keeps one label per letter of a word, rebuilt when the word changes and recoloured on each call.
 */
#include "game/ui/hud/word_row.h"

#include "engine/ui/graphic.h"
#include "game/foundation/text/text.h"

namespace tobbin {

void WordRow::Show(Object& parent, const TemplatePtr& letter, const std::string& word, int found, Color foundColor,
                   Color missingColor) {
    if (word != m_word) {
        for (const Ref<ui::Text>& old : m_letters) {
            old->Self().SetActive(false);
            old->Self().Destroy();
        }
        m_letters.clear();
        for (const char capital : ToUpper(word)) {
            m_letters.push_back(Instantiate(letter, parent).Get<ui::Text>());
            m_letters.back()->SetText({&capital, 1});
        }
        m_word = word;
    }
    // Letters count as found from the left: with `found` at 2, indexes 0 and 1 get foundColor and
    // the rest missingColor.
    for (int i = 0; i < std::ssize(m_letters); ++i) m_letters[i]->SetColor(i < found ? foundColor : missingColor);
}

} // namespace tobbin
