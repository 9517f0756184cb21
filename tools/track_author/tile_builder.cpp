/*
 * Turns the marks of one drawing into track tiles with obstacles, coins and power-ups. Build makes
 * the empty tiles, then moves a cursor through the columns and, within each, the lanes; ReadMark
 * picks what to place for the mark there and returns how many columns of that lane are used up.
 * Coins are gathered into rows by lane and go into the tiles at the end, when one may give way to
 * a power-up. Random choices come from one generator, seeded by the drawing's name and used in a
 * fixed order, so the same drawing gives the same choices.
 */
#include "tools/track_author/tile_builder.h"

#include "content/obstacles/obstacle_shapes.h"
#include "game/control/game_constants.h"
#include "platform/random.h"

#include <fmt/core.h>

#include <cctype>

namespace tobbin::track_author {
namespace {

using content::ObstacleRole;
using content::ObstacleShape;
using content::ShapeOf;
using enum KXObstacleType;

// Columns kept clear at the ends of a segment: together, time to cross the whole track at top speed.
constexpr int LeadIn = 6;
// AddObstacle applies both limits to deadly kinds only. In a segment of 40 columns, counted from
// 0, such a piece may take columns 6 to 36.
constexpr int LeadOut = 3;

/// A tile is cleared away when the player is half-way through the next, and the camera is a little behind that. What
/// reaches further into the next tile belongs to that one.
constexpr int MaxOverhang = 6;

// The side lanes skip this many columns for a deck, while the middle lane skips the scaffold's own
// length, so the two have to agree.
constexpr int DeckColumns = 5;
constexpr float OncomingShare = 0.5f; ///< Of the player's speed, whatever that is.
// Coins lie in the middle of their columns, from -19 to 19 in a tile. This admits those up to 17
// and so rules out the first and last column.
constexpr float PowerupReach = 17.9f; ///< From the middle of the tile.

// The glider comes least often, since it skips the track.
constexpr std::array Powerups{
    PowerUpType::Magnet,         PowerUpType::Magnet,          PowerUpType::CoinMultiplier,
    PowerUpType::CoinMultiplier, PowerUpType::ScoreMultiplier, PowerUpType::ScoreMultiplier,
    PowerUpType::DoubleJump,     PowerUpType::DoubleJump,      PowerUpType::Fly,
};

/// Not std::hash, whose values differ between libraries.
std::uint64_t SeedOf(std::string_view text) {
    std::uint64_t seed = 0;
    // Unsigned, so that letters beyond ASCII give the same seed whether or not char is signed.
    // "ab" gives 97 * 131 + 98 = 12805, and long names simply wrap round.
    for (const unsigned char letter : text) seed = seed * 131 + letter;
    return seed;
}

char Capital(char mark) {
    return static_cast<char>(std::toupper(mark));
}

int ColumnsOf(KXObstacleType kind) {
    // Rounded up, so a piece of 5 units takes three columns of 2.
    return static_cast<int>(std::ceil(ShapeOf(kind).length / ColumnLength));
}

bool IsDeadly(ObstacleRole role) {
    using enum ObstacleRole;
    // A role not listed here counts as deadly, so a new one is kept away from the segment's ends
    // until it is added.
    return role != Rail && role != Marker && role != TunnelBlock && role != Enemy;
}

// Works on one drawing, which it holds by reference, and Build is meant to be called once, since
// it appends to the tiles. The methods share the cursor, m_column and m_lane, and place things
// relative to it.
class TileBuilder {
public:
    explicit TileBuilder(const Drawing& drawing) : m_drawing(drawing), m_random(SeedOf(drawing.name)) {}

    std::vector<std::shared_ptr<RETileData>> Build() {
        // All tiles must exist before any mark is read, since a long piece can be given to the
        // tile after the cursor's.
        for (int i = 0; i < m_drawing.TileCount(); ++i) {
            m_tiles.push_back(std::make_shared<RETileData>());
            m_tiles.back()->SetType(AnyOf(std::array{enCellType::RunA, enCellType::RunB, enCellType::RunC}));
        }
        // Column by column, since a rail takes its height from the piece before, which may be in another lane.
        std::array<int, LaneCount> readUpTo{};
        for (m_column = 0; m_column < m_drawing.Columns(); ++m_column) {
            for (m_lane = 0; m_lane < LaneCount; ++m_lane) {
                // Holds the first column of each lane not yet used up. A deck of five columns at
                // column 10 sets it to 15, so columns 11 to 14 are not read as pieces of their
                // own.
                if (m_column >= readUpTo[m_lane]) readUpTo[m_lane] = m_column + ReadMark();
            }
        }
        // Rows must be complete by now, because the power-up goes to the longest.
        for (int tile = 0; tile < m_drawing.TileCount(); ++tile) FinishCoins(tile);
        return m_tiles;
    }

private:
    struct CoinSpot {
        // Counted through the whole segment, whereas the position is measured from the middle of
        // the coin's own tile.
        int column;
        Vec3 position;
    };
    using Row = std::vector<CoinSpot>;

    /// Places what begins at the cursor, and returns how many columns of its lane that takes.
    int ReadMark() {
        switch (Mark()) {
        case '.': return 1;
        case 'o': AddCoin(0, 0); return 1;
        case 'T': return Place(AnyOf(KindsOf(ObstacleRole::Tall, 1)));
        case 'E': return Place(ENEMY);
        case 'J':
        case 'j': return PlaceJump(ObstacleRole::Hurdle);
        case 'L':
        case 'l': return PlaceJump(ObstacleRole::LowBar);
        case 'S':
        case 's': return PlaceWithCoins(AnyOf(KindsOf(ObstacleRole::Bar, 1)), 0);
        case 'P':
        case 'p': return PlaceWithCoins(SLIDEY, 0);
        case 'V':
        case 'v': return PlaceWithCoins(AnyOf(KindsOf(ObstacleRole::Vehicle, RunLength())), content::RoofHeight);
        case 'R':
        case 'r':
            return PlaceWithCoins(AnyOf(KindsOf(ObstacleRole::Ramp, RunLength())), content::RoofHeight,
                                  content::RampLength - content::RampLanding);
        case 'A':
        case 'a':
            return PlaceWithCoins(SCAFFOLD_RAMP, content::DeckHeight,
                                  ShapeOf(SCAFFOLD_RAMP).length - content::RampLanding);
        case 'X':
        // One blocker serves all three lanes. The middle lane places it, and the others only skip
        // its length.
        case 'x': return m_lane == 1 ? PlaceWithCoins(TUNNEL_BLOCKER, 0) : ColumnsOf(TUNNEL_BLOCKER);
        case '^': AddArc(CoinJumpType::SPRING, 0, 8, 12); return Place(SPRING_PLATFORM);
        case '#': return PlaceGate();
        case '<': return PlaceOncoming();
        case 'D':
        case 'd':
        case 'O':
        case 'K':
        case 'W':
        case 'H': return PlaceDeck();
        default: return PlaceRail();
        }
    }

    int Place(KXObstacleType kind) {
        AddObstacle(kind, Position());
        return ColumnsOf(kind);
    }

    int PlaceJump(ObstacleRole role) {
        const KXObstacleType kind = AnyOf(KindsOf(role, 1));
        // The lower-case mark asks for coins, in an arc centred over the middle of the obstacle.
        if (std::islower(Mark())) AddArc(CoinJumpType::STANDARD, ShapeOf(kind).length / 2, 5, 8);
        return Place(kind);
    }

    /// Its coins lie on a surface that climbs to `height` over the first `climb` units.
    int PlaceWithCoins(KXObstacleType kind, float height, float climb = 0) {
        for (int i = 0; i < ColumnsOf(kind); ++i) {
            // Each column the piece covers must repeat its mark, in either case. The case then
            // decides column by column whether there is a coin.
            if (Capital(Mark(i)) != Capital(Mark())) Refuse(fmt::format("this is {} long", ColumnsOf(kind)));
            const float along = (static_cast<float>(i) + 0.5f) * ColumnLength;
            // With a height of 4 and a climb of 10, the coin in the third column is 5 units along
            // and lies at 2. A climb of 0 never gets as far as the division.
            if (std::islower(Mark(i))) AddCoin(i, along < climb ? height * along / climb : height);
        }
        return Place(kind);
    }

    int PlaceGate() {
        const int closed = LanesMarked('#');
        for (const KXObstacleType kind : {ONELANE1, ONELANE2, ONELANE3}) {
            if (ShapeOf(kind).closedLanes != closed) continue;
            // Both closed lanes read a gate mark, but only the leftmost places the gate, in the
            // middle of the track. With the middle and right lanes closed the bits are 6: lane 1
            // finds no bit below its own, and lane 2 does.
            const bool isFirstOfPair = (closed & ((1 << m_lane) - 1)) == 0;
            if (isFirstOfPair) AddObstacle(kind, {0, 0, Position().z});
            return 1;
        }
        Refuse("a gate closes two lanes");
    }

    /// Its speed scales with the player's, so they meet where it is drawn at every speed.
    int PlaceOncoming() {
        const int length = RunLength();
        int road = 0;
        while (Mark(length + road) == '~') ++road;
        // The vehicle's marks show where it is met, and the road marks after them how far ahead it
        // starts: ten of them are 20 units.
        const float travel = static_cast<float>(road) * ColumnLength;
        const KXObstacleType kind = AnyOf(KindsOf(ObstacleRole::Vehicle, length));

        REObstacleData& vehicle = AddObstacle(kind, Position() + Axis::Forward * travel);
        // While the player passes a vehicle 12 units long, it moves on by 6; two columns more make
        // 10.
        const float beyond = ShapeOf(kind).length * OncomingShare + 2 * ColumnLength; // Until it is out of sight.
        vehicle.SetEndPosition(vehicle.StartPosition() + Axis::Back * (travel + beyond));
        vehicle.SetSpeed(GameConstants::CellSpacing * OncomingShare);
        // While the vehicle covers 20 units the player covers 40 at twice its speed, so they have
        // to be 60 apart when it sets off.
        vehicle.SetActivationDistance(travel * (1 + OncomingShare) / OncomingShare);
        vehicle.SetAnimationOverride(ObstacleAnimation::HIT_MOVING);
        vehicle.SetIdleSound(ObstacleIdleSound::BUS_MOVING);
        // The road is used up as well, since its marks mean nothing to ReadMark and would be
        // refused.
        return length + road;
    }

    int PlaceDeck() {
        for (int i = 0; i < DeckColumns; ++i) {
            if (Mark(i) == 'd') AddCoin(i, content::DeckHeight);
            if (Mark(i) == 'O') AddCoin(i, 0);
            if (Mark(i) == 'K') AddObstacle(SCAFFOLD_AVOID1, Position(i) + Axis::Up * content::DeckHeight);
        }
        // Coins and obstacles on the deck belong to each lane, but the scaffold spans the track
        // and is placed once.
        if (m_lane != 1) return DeckColumns;

        const int walled = LanesMarked('W');
        KXObstacleType kind = Mark() == 'H' ? SCAFFOLD_H : SCAFFOLD_FLAT;
        for (const KXObstacleType each : {SCAFFOLD_BLOCK_SIDE, SCAFFOLD_BLOCK_FRONT}) {
            // Walls are read from the deck's first column. The middle lane alone gives 2 and both
            // outer lanes give 5; with no wall the flat or H kind stays.
            if (ShapeOf(each).closedLanes == walled) kind = each;
        }
        if (ShapeOf(kind).closedLanes != walled) Refuse("a deck walls off its middle lane or both of the others");

        const auto isDeck = [](char mark) { return std::string_view("DdOKWH").find(mark) != std::string_view::npos; };
        // Decks that follow one another share a single pair of triggers: one before the first and
        // one after the last.
        if (!isDeck(Mark(-1))) AddObstacle(SCAFFOLD_TRIGGER_START, Position());
        if (!isDeck(Mark(DeckColumns)))
            AddObstacle(SCAFFOLD_TRIGGER_END, Position() + Axis::Forward * ShapeOf(kind).length);
        return Place(kind);
    }

    int PlaceRail() {
        const KXObstacleType kind = RailKind();
        const ObstacleShape shape = ShapeOf(kind);
        const int columns = ColumnsOf(kind);
        if (RunLength() < columns) Refuse(fmt::format("this piece of rail is {} long", columns));
        // An exact comparison works here, because the height kept for a lane is copied from the
        // shape that ended there.
        if (kind != GRINDSTART && shape.startHeight != m_railHeight[m_lane]) Refuse("no rail leads to this piece");

        for (int i = 0; i < columns; ++i) {
            // Measured at the middle of each column, so four columns give 0.125, 0.375, 0.625 and
            // 0.875 of the way.
            const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(columns);
            AddCoin(i, Lerp(shape.startHeight, shape.height, share), shape.shift * share);
        }
        const int endLane = m_lane + static_cast<int>(shape.shift / content::LaneWidth);
        if (endLane < 0 || endLane >= LaneCount) Refuse("this rail leaves the track");
        // This lane is cleared first, because a straight piece ends in the lane where it began and
        // would otherwise lose its new height.
        m_railHeight[m_lane] = 0;
        m_railHeight[endLane] = shape.height;
        return Place(kind);
    }

    KXObstacleType RailKind() const {
        // The two slanted marks are drawn alike on both levels, so the height of the rail so far
        // decides which turn is meant.
        const bool high = m_railHeight[m_lane] == content::UpperRailHeight;
        switch (Mark()) {
        case ':': return GRINDSTART;
        case '-': return GRINDSTRAIGHT;
        case '=': return GRINDUPPERSTRAIGHT;
        case 'u': return GRINDUP;
        case 'n': return GRINDUPPERDOWN;
        case '/': return high ? GRINDUPPERLEFTTURN : GRINDSHORTLEFTTURN;
        case '\\': return high ? GRINDUPPERRIGHTTURN : GRINDSHORTRIGHTTURN;
        default: Refuse(fmt::format("'{}' means nothing here", Mark()));
        }
    }

    REObstacleData& AddObstacle(KXObstacleType kind, Vec3 position) {
        const int end = m_column + ColumnsOf(kind);
        if (IsDeadly(ShapeOf(kind).role) && (m_column < LeadIn || end > m_drawing.Columns() - LeadOut)) {
            Refuse("this is too near an end of the segment");
        }

        // A piece of ten columns from column 18 ends in column 27, and (27 - 6) / 20 gives it to
        // tile 1. One that ends in column 25 still belongs to tile 0.
        const int owner = std::max(m_column, end - 1 - MaxOverhang) / ColumnsPerTile;
        const int tilesAhead = owner - m_column / ColumnsPerTile;
        // The position came measured from the cursor's tile, so it is moved back by one tile
        // length for each tile ahead.
        position.z -= static_cast<float>(tilesAhead) * GameConstants::CellSpacing;
        REObstacleData& obstacle = *m_tiles.at(owner)->CreateNewObstacle();
        obstacle.SetObsType(kind);
        obstacle.SetStartPosition(position);
        // With both positions the same it stands still. PlaceOncoming changes the end afterwards.
        obstacle.SetEndPosition(position);
        obstacle.SetAnimationOverride(ObstacleAnimation::DEFAULT);
        return obstacle;
    }

    /// A plain jump is centred `ahead` of the cursor, and any other starts there.
    void AddArc(CoinJumpType type, float ahead, int minCoins, int maxCoins) {
        const Vec3 position = Position() + Vec3(0, GameConstants::CoinHeight, ahead);
        const bool centred = type == CoinJumpType::STANDARD;
        Tile().CreateNewCoinCurve()->Init(position, GameConstants::MinSpeed, minCoins, maxCoins, type, centred);
    }

    /// Joins the lane's last row when it carries straight on from it in the same tile.
    void AddCoin(int columnsAhead, float surface, float sideways = 0) {
        const int column = m_column + columnsAhead;
        const Vec3 onTile{Position().x + sideways, surface + GameConstants::CoinHeight,
                          NearEdge(column) + ColumnLength / 2};

        std::vector<Row>& rows = m_rows[m_lane];
        const auto carriesOn = [&](const Row& row) {
            // A row belongs to one tile, so the first column of a tile begins a new one.
            if (row.back().column != column - 1 || column % ColumnsPerTile == 0) return false;
            const Vec3 last = row.back().position;
            // The step to the new coin must match the last step, so a row ends where a ramp levels
            // out. A single coin accepts any direction.
            return row.size() < 2 || glm::distance(onTile - last, last - row[row.size() - 2].position) < 0.01f;
        };
        if (rows.empty() || !carriesOn(rows.back())) rows.emplace_back();
        rows.back().push_back({column, onTile});
    }

    void FinishCoins(int index) {
        std::vector<Row> rows;
        for (const std::vector<Row>& lane : m_rows) {
            std::ranges::copy_if(lane, std::back_inserter(rows),
                                 [index](const Row& row) { return row.front().column / ColumnsPerTile == index; });
        }
        RETileData& tile = *m_tiles[index];
        if (!m_drawing.IsTutorial()) SwapCoinForPowerup(rows, tile);

        // Rounded as the file will round them, so that reading it back gives the very same coins.
        const auto rounded = [](Vec3 position) { return glm::round(position * 100.0f) / 100.0f; };
        for (const Row& row : rows) {
            const Vec3 first = rounded(row.front().position);
            // Relative to the first coin as rounded, so that its rounding error does not carry
            // over to the end.
            const Vec3 end = rounded(row.back().position - first + Axis::Back * RECoinSettings::CoinLength);
            const int extra = static_cast<int>(row.size()) - RECoinSettings::CoinNumberPerSpawn;
            tile.CreateNewCoinSet()->Init(first, false, end.x, end.y, end.z, extra);
        }
    }

    /// At the end of the longest row, which is on the good line and looks whole when no power-up comes.
    void SwapCoinForPowerup(std::vector<Row>& rows, RETileData& tile) {
        Row* best = nullptr;
        for (Row& row : rows) {
            const CoinSpot& last = row.back();
            const auto isOpen = [&](const std::string& lane) {
                return std::string_view("psxO").find(lane[last.column]) == std::string_view::npos;
            };
            const bool fits = std::abs(last.position.z) < PowerupReach && std::ranges::all_of(m_drawing.lanes, isOpen);
            // Only rows of two or more qualify, so that a coin is left after the swap. Among
            // equals the first found stays.
            if (fits && row.size() > (best ? best->size() : 1)) best = &row;
        }
        if (!best) return;

        REPowerupData& powerup = *tile.CreateNewPowerup();
        powerup.SetPowType(AnyOf(Powerups));
        powerup.SetPosition(best->back().position);
        powerup.SetUseGlobalChance(true);
        best->pop_back();
    }

    /// The theme's own kinds in a role that are so many columns long.
    std::vector<KXObstacleType> KindsOf(ObstacleRole role, int columns) const {
        std::vector<KXObstacleType> kinds;
        // Kinds from SCAFFOLD_FLAT on are left out, so the order of the enum matters. Another kind
        // that fits also changes what existing names pick.
        for (int value = 0; value < static_cast<int>(SCAFFOLD_FLAT); ++value) {
            const auto kind = static_cast<KXObstacleType>(value);
            if (ShapeOf(kind).role == role && ColumnsOf(kind) == columns) kinds.push_back(kind);
        }
        // AnyOf needs at least one choice.
        if (kinds.empty()) Refuse(fmt::format("none of these is {} long", columns));
        return kinds;
    }

    template <class List>
    typename List::value_type AnyOf(const List& choices) {
        return choices[m_random.Range(0, static_cast<int>(choices.size()))];
    }

    char Mark(int columnsAhead = 0) const {
        const int column = m_column + columnsAhead;
        // Outside the segment everything reads as empty, so runs end at its edge and looking back
        // from column 0 works.
        return column >= 0 && column < m_drawing.Columns() ? m_drawing.lanes[m_lane][column] : '.';
    }

    // Counts from the cursor without regard to case: "vVv." gives 3. The cursor must not be on
    // '.', which goes on without end past the segment.
    int RunLength() const {
        int length = 1;
        while (Capital(Mark(length)) == Capital(Mark())) ++length;
        return length;
    }

    /// A bit for each lane that has the mark in this column.
    int LanesMarked(char mark) const {
        int lanes = 0;
        for (int lane = 0; lane < LaneCount; ++lane) lanes |= (m_drawing.lanes[lane][m_column] == mark) << lane;
        return lanes;
    }

    static float NearEdge(int column) {
        // Column 23 is the fourth of its tile: 3 - 10 = -7 columns, or -14 units from the middle.
        const int fromMiddle = column % ColumnsPerTile - ColumnsPerTile / 2;
        return static_cast<float>(fromMiddle) * ColumnLength;
    }

    /// On the ground, from the middle of the cursor's tile.
    Vec3 Position(int columnsAhead = 0) const {
        // Columns ahead may run past the tile's edge and are still measured from the cursor's
        // tile, whereas AddCoin measures from the coin's own.
        return {static_cast<float>(m_lane - 1) * content::LaneWidth, 0,
                NearEdge(m_column) + static_cast<float>(columnsAhead) * ColumnLength};
    }

    RETileData& Tile() const { return *m_tiles[m_column / ColumnsPerTile]; }

    [[noreturn]] void Refuse(const std::string& reason) const {
        // Lane and column are counted from 1 and give the cursor, so a fault further along a piece
        // is reported at its start.
        throw DescriptionError(
            fmt::format("{}, lane {}, column {}: {}", m_drawing.name, m_lane + 1, m_column + 1, reason));
    }

    const Drawing& m_drawing;
    RandomSource m_random;
    std::vector<std::shared_ptr<RETileData>> m_tiles;
    std::array<std::vector<Row>, LaneCount> m_rows;
    std::array<float, LaneCount> m_railHeight{}; ///< Where the last rail ended in each lane; 0 for none.
    int m_column = 0;
    int m_lane = 0;
};

} // namespace

std::vector<std::shared_ptr<RETileData>> BuildTiles(const Drawing& drawing) {
    return TileBuilder(drawing).Build();
}

} // namespace tobbin::track_author
