#pragma once

#include "engine/core/ref.h"

#include <string>

namespace tobbin {

/// A count of tokens toward an unlock. It lives in the profile, so every counter of a kind reads the same.
class Tokens : public Tracked {
public:
    enum class TokenType { MIRELLE, PINDLE, TARQUEL, MIRELLE_BIKE, PINDLE_BIKE, TARQUEL_BIKE, SANTA };

    virtual ~Tokens() = default;

    TokenType Token() const { return m_type; }
    int MaxTokens() const;
    // The settings keys.
    std::string TokenAmount() const;
    std::string TokenCanReceive() const { return TokenAmount() + "CanReceive"; }

    bool CanReceive() const;
    void SetCanReceive(bool canReceive);
    int CurrentTokens() const;
    /// At the maximum or above, the counter stops receiving and feeds its achievement.
    void SetCurrentTokens(int count);

protected:
    explicit Tokens(TokenType type) : m_type(type) {}

private:
    void MaxedOut();

    TokenType m_type;
};

template <Tokens::TokenType Type>
class TokensOf : public Tokens {
public:
    /// The newest counter of this kind.
    static inline Ref<TokensOf> Instance;

    TokensOf() : Tokens(Type) { Instance = this; }
};

using MirelleToken = TokensOf<Tokens::TokenType::MIRELLE>;
using PindleToken = TokensOf<Tokens::TokenType::PINDLE>;
using TarquelToken = TokensOf<Tokens::TokenType::TARQUEL>;
using MirelleBikeToken = TokensOf<Tokens::TokenType::MIRELLE_BIKE>;
using PindleBikeToken = TokensOf<Tokens::TokenType::PINDLE_BIKE>;
using TarquelBikeToken = TokensOf<Tokens::TokenType::TARQUEL_BIKE>;
using SantaToken = TokensOf<Tokens::TokenType::SANTA>;

} // namespace tobbin
