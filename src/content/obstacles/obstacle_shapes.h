#pragma once

#include "game/world/track_vocabulary.h"

// What each kind of obstacle is to the player. A kind collides alike in every theme; only its look differs.
//
// An obstacle's origin is on the ground, in the middle of its NEAR end: it fills z from 0 to its length. Those of one
// lane stand at x -1.5, 0 or 1.5, and those that span the track at x 0. Unturned, a vehicle faces the player.
namespace tobbin::content {

inline constexpr float LaneWidth = 1.5f;
inline constexpr float BodyWidth = 1.3f;  ///< Of everything that fills one lane.
inline constexpr float TrackWidth = 4.5f; ///< Of everything that spans the lanes.

inline constexpr float HurdleHeight = 0.7f;
inline constexpr float RoofHeight = 1.8f; ///< The top of every vehicle and ramp.
inline constexpr float RailHeight = 0.5f; ///< Low enough to be stepped onto from any side.
inline constexpr float UpperRailHeight = 2.2f;
inline constexpr float DeckHeight = 2.7f; ///< The top of a scaffold; there is room to jump beneath it.

inline constexpr float RampLength = 8;
inline constexpr float RampLanding = 2; ///< The level end of a ramp, which carries the player clear of what follows.

enum class ObstacleRole {
    Vehicle,     ///< Go round, or ride its roof.
    Tall,        ///< Go round.
    Hurdle,      ///< Jump.
    Bar,         ///< Slide.
    LowBar,      ///< Jump or slide.
    Ramp,        ///< Run up it. Whatever is longer than RampLength is a vehicle behind the ramp.
    Gate,        ///< Spans the track and leaves one lane open.
    Rail,        ///< Ground along; left by a jump or at its end. Pieces are laid end to end. Harmless.
    Deck,        ///< Spans the track: run under it or on it.
    DeckRamp,    ///< One lane, up to a deck that begins where it ends.
    Marker,      ///< Spans the track and does nothing.
    Spring,      ///< Throws the player 4 high for 1.3 s.
    TunnelBlock, ///< Spans the track: a boost at its near end, a wall to smash at its far end. Keep both in one tile.
    Enemy,       ///< Knocked down harmlessly.
    Pipe,        ///< Slides whoever runs into it through to its end. Jumping into its mouth is a crash.
};

/// A bit for each lane.
enum Lanes { NoLane = 0, LeftLane = 1, MiddleLane = 2, RightLane = 4, EveryLane = 7 };

struct ObstacleShape {
    ObstacleRole role;
    float length;
    float height;          ///< Of a rail, at its far end.
    float startHeight = 0; ///< Of a rail, at its near end.
    float shift = 0;       ///< How far to the right a rail ends.
    int closedLanes = 0;   ///< Lanes that a gate, or the ground under a deck, has walled off for its whole length.
};

/// The beam under SCAFFOLD_H, which is slid under, crosses every lane this far in.
inline constexpr float DeckBeamZ = 5;

constexpr ObstacleShape ShapeOf(KXObstacleType kind) {
    using enum KXObstacleType;
    using enum ObstacleRole;
    switch (kind) {
    case AVOID1: return {Vehicle, 6, RoofHeight};
    case AVOID2:
    case AVOID8: return {Vehicle, 3.5f, RoofHeight};
    case AVOID5:
    case AVOID6:
    case AVOID7: return {Vehicle, 5, RoofHeight};
    case AVOID3:
    case AVOID4:
    case AVOID9:
    case AVOID10:
    case AVOID11: return {Tall, 1.2f, 2.1f};

    case JUMP1:
    case JUMP2: return {Hurdle, 2, HurdleHeight};
    case JUMP3:
    case JUMP4:
    case JUMP5:
    case JUMP6:
    case JUMP7:
    case JUMP8:
    case JUMP9: return {Hurdle, 0.6f, HurdleHeight};

    case SLIDE1:
    case SLIDE2:
    case SLIDE3: return {Bar, 0.3f, 1.6f};
    case JUMPSLIDE1:
    case JUMPSLIDE2:
    case JUMPSLIDE3: return {LowBar, 0.3f, 0.75f};

    case RAMP1: return {Ramp, RampLength, RoofHeight};
    case RAMP2: return {Ramp, RampLength + 6, RoofHeight};
    case RAMP3: return {Ramp, RampLength + 12, RoofHeight};
    case RAMP4: return {Ramp, RampLength + 18, RoofHeight};

    case ONELANE1: return {.role = Gate, .length = 1.2f, .height = 2.1f, .closedLanes = LeftLane | RightLane};
    case ONELANE2: return {.role = Gate, .length = 1.2f, .height = 2.1f, .closedLanes = MiddleLane | RightLane};
    case ONELANE3: return {.role = Gate, .length = 1.2f, .height = 2.1f, .closedLanes = LeftLane | MiddleLane};

    case GRINDSTART: return {Rail, 4, RailHeight, 0};
    case GRINDSTRAIGHT: return {Rail, 8, RailHeight, RailHeight};
    case GRINDSHORTLEFTTURN: return {Rail, 8, RailHeight, RailHeight, -LaneWidth};
    case GRINDSHORTRIGHTTURN: return {Rail, 8, RailHeight, RailHeight, LaneWidth};
    case GRINDUP: return {Rail, 8, UpperRailHeight, RailHeight};
    case GRINDUPPERSTRAIGHT: return {Rail, 8, UpperRailHeight, UpperRailHeight};
    case GRINDUPPERLEFTTURN: return {Rail, 8, UpperRailHeight, UpperRailHeight, -LaneWidth};
    case GRINDUPPERRIGHTTURN: return {Rail, 8, UpperRailHeight, UpperRailHeight, LaneWidth};
    case GRINDUPPERDOWN: return {Rail, 8, RailHeight, UpperRailHeight};

    case BUSLONG2: return {Vehicle, 6, RoofHeight};
    case BUSLONG4: return {Vehicle, 12, RoofHeight};
    case BUSLONG6: return {Vehicle, 18, RoofHeight};
    case BUSLONG8: return {Vehicle, 24, RoofHeight};
    case BUSLONG10: return {Vehicle, 30, RoofHeight};
    case BUSLONG12: return {Vehicle, 36, RoofHeight};

    case SCAFFOLD_FLAT:
    case SCAFFOLD_H: return {Deck, 10, DeckHeight};
    case SCAFFOLD_BLOCK_SIDE:
        return {.role = Deck, .length = 10, .height = DeckHeight, .closedLanes = LeftLane | RightLane};
    case SCAFFOLD_BLOCK_FRONT: return {.role = Deck, .length = 10, .height = DeckHeight, .closedLanes = MiddleLane};
    case SCAFFOLD_RAMP: return {DeckRamp, 12, DeckHeight};
    case SCAFFOLD_AVOID1: return {Tall, 1.2f, 2.1f};
    case SCAFFOLD_AVOID2: return {Tall, 3, 2.1f};
    case SCAFFOLD_TRIGGER_START:
    case SCAFFOLD_TRIGGER_END: return {Marker, 0.1f, 6};

    case SPRING_PLATFORM: return {Spring, 1.3f, 0.25f};
    case TUNNEL_BLOCKER: return {TunnelBlock, 30, 6};
    case ENEMY: return {Enemy, 0.6f, 1.2f};
    case SLIDEY: return {Pipe, 8, 1.1f};
    }
    return {Marker, 0, 0};
}

} // namespace tobbin::content
