#pragma once

#include "content/kit/model.h"

namespace tobbin::content {

/// Something that swings from the head or the body, drawn from the point where it is fixed.
struct Dangler {
    Vec3 root;
    Drawing draw;
};

/// All that sets one character in one costume apart. Drawings may be empty.
struct Look {
    Paint top, sleeve, forearm, hand;
    Paint bottom, shin, shoe;
    Paint trim = 0xffffff; ///< Cuffs, socks and soles.
    float girth = 1;       ///< Of the trunk and the limbs.

    // Drawn from the middle of the head.
    Drawing head;
    Drawing eyes;
    Drawing hat; ///< Comes off, with the plume, for the magnet helmet.
    Dangler plume;

    // Drawn from between the hips.
    Drawing outfit;
    Dangler tail;
    bool tailIsCape = false; ///< It comes off for the jetpack.
};

Look LookOf(int character, int costume);

// The four friends, who have two costumes each.
Look SophieLook(int costume);
Look LeonLook(int costume);
Look CamillaLook(int costume);
Look EmilyLook(int costume);

// The heroes.
Look MirelleLook();
Look TarquelLook();
Look KikoLook();
Look SkarvoLook();
Look SantaLook();
Look CometLook();
Look DustyLook();
Look KaiLook();

// The creatures.
Look PindleLook();
Look ZuriLook();
Look SprocketLook();
Look PipLook();
Look DoridLook();

} // namespace tobbin::content
