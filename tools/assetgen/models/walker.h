#pragma once
// The walking monsters share one body plan (body, head, two arms, two legs) and
// one set of sequences; each kind gives its own shapes, colours and skins.
#include <string>
#include <vector>

#include "kit/image.h"
#include "kit/mesh.h"

struct WalkerLook {
    std::string name;                 // model file base name
    std::vector<Picture> hides;       // one per skin family (skin reference 0)
    Picture accent{1, 1};             // horns, claws, visor (skin reference 1)
    Picture eyes{1, 1};               // skin reference 2
    Mesh body, head, arm, leg;        // arm and leg hang from their joint at the origin
    std::vector<Mesh> headExtras;     // horns, antennae... (accent)
    std::vector<Mesh> eyeMeshes;      // (eyes)
    float hipHeight = -28, shoulderHeight = -8, hipWidth = 8, shoulderWidth = 15, neckHeight = 2;
    bool companion = false;
};

void BuildWalker(const WalkerLook& look, const std::filesystem::path& folder);
