#pragma once

namespace tobbin {

/// A rise of the score multiplier that has been paid for, and is held back until its animation reaches it.
class PendingMultiplier {
public:
    static constexpr float AnimationSeconds = 2;

    /// It is stored at once, so that it survives the game stopping in the meantime.
    void Add(int amount);

    /// False when nothing was pending.
    bool Credit();
    bool IsPending() const { return m_amount > 0; }

private:
    void Store() const;

    int m_amount = 0;
};

} // namespace tobbin
