/*
 * Checks that mesh versions can be built on another thread before they are needed, and that data()
 * then finds them. buildAhead() takes a list of meshes and details, drops what needs no building
 * and returns a future for the rest. The tests wait for it before they look at anything the
 * builder wrote, since that happens on the other thread.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/render/mesh.h"

namespace engine {
namespace {

/// A mesh that notes which versions were built, and on which thread.
struct Counted {
    std::vector<Detail> built;
    std::vector<std::thread::id> on;
    // The builder holds this object's address, so a Counted must stay where it was made.
    MeshPtr mesh = Mesh::lazy(Mesh::quad()->bounds(), [this](Detail detail) {
        built.push_back(detail);
        on.push_back(std::this_thread::get_id());
        MeshData data = Mesh::quad()->data();
        // Marks the version in its first vertex, so that a mix-up of versions would show.
        data.vertices.front().position.x = static_cast<float>(detail);
        return data;
    });
};

TEST(MeshAhead, BuildsEachWantedVersionOnceElsewhereAndLeavesOutTheRest) {
    Counted counted;
    const Mesh& mesh = *counted.mesh;
    // Built here and now, so the request for Coarse in the list below has nothing left to do.
    mesh.data(Detail::Coarse);
    const std::vector<Mesh::Wanted> wanted{{&mesh, Detail::Fine},
                                           {&mesh, Detail::Coarse},
                                           {&mesh, Detail::Fine},
                                           {Mesh::quad().get(), Detail::Fine},
                                           {&mesh, Detail::Distant}};
    Mesh::buildAhead(wanted).wait();

    EXPECT_THAT(counted.built, testing::ElementsAre(Detail::Coarse, Detail::Fine, Detail::Distant));
    EXPECT_NE(counted.on[1], std::this_thread::get_id());
    for (const Detail detail : {Detail::Fine, Detail::Coarse, Detail::Distant}) {
        EXPECT_EQ(mesh.data(detail).vertices.front().position.x, static_cast<float>(detail));
    }
    EXPECT_EQ(counted.built.size(), 3) << "what was built ahead is not built again";
    EXPECT_FALSE(Mesh::buildAhead(wanted).valid()) << "nothing is left to build";
}

TEST(MeshAhead, AFailureToBuildShowsWhereTheVersionIsAskedFor) {
    int tries = 0;
    const MeshPtr mesh = Mesh::lazy(Mesh::quad()->bounds(), [&](Detail) -> MeshData {
        if (++tries == 1) throw std::runtime_error("no shape");
        return Mesh::quad()->data();
    });
    const std::vector<Mesh::Wanted> wanted{{mesh.get(), Detail::Fine}};
    Mesh::buildAhead(wanted).wait();
    // Only the first try throws, so this exception is the one from the other thread, kept until
    // somebody asked. Waiting for the future did not raise it.
    EXPECT_THROW(mesh->data(), std::runtime_error);
    EXPECT_EQ(mesh->data().vertices.size(), 4) << "it is built again when asked again";
}

}  // namespace
}  // namespace engine
