/*
 * Checks how the two catalogue components claim their static buat pointer. The typed suite runs
 * each test once for ItemToolDataBase and once for PlantDataBase. The first live instance keeps
 * the registration until it is destroyed or its scene is replaced, after which the next one can
 * take it.
 */
#include <gtest/gtest.h>

#include "game/items/item_tool_data_base.hpp"
#include "game/items/plant_data_base.hpp"
#include "tests/support/engine_fixture.hpp"

namespace {

using furrow::ItemToolDataBase;
using furrow::PlantDataBase;

// Both catalogue components register the same way, so one set of tests covers each.
template <class DataBase>
class CatalogueRegistration : public furrow_test::EngineTest {
protected:
    // buat is static and outlives a test's scene, so each test clears it to start without a
    // registration.
    void SetUp() override { DataBase::buat = nullptr; }

    DataBase& Spawn(const char* name) { return Create(name).template AddComponent<DataBase>(); }
};

using DataBases = ::testing::Types<ItemToolDataBase, PlantDataBase>;
TYPED_TEST_SUITE(CatalogueRegistration, DataBases);

TYPED_TEST(CatalogueRegistration, FirstCreatedStaysInUse) {
    TypeParam& first = this->Spawn("first");
    this->Spawn("second");
    EXPECT_EQ(TypeParam::buat.get(), &first);
}

TYPED_TEST(CatalogueRegistration, DestroyedInstanceCountsAsAbsentAndTheNextOneTakesOver) {
    TypeParam& first = this->Spawn("first");
    this->scene().Destroy(first.gameObject());
    this->RunFrame();
    EXPECT_EQ(TypeParam::buat.get(), nullptr);

    TypeParam& next = this->Spawn("next");
    EXPECT_EQ(TypeParam::buat.get(), &next);
}

// Keeping the first instance must not reach across a scene load: "old" held the registration, yet
// the component built for the new scene has to end up in buat.
TYPED_TEST(CatalogueRegistration, ReloadedSceneRegistersItsOwnCatalogue) {
    this->Spawn("old");
    TypeParam* fresh = nullptr;
    this->LoadScene("Again", [&](engine::Scene& scene) {
        fresh = &scene.CreateObject("catalogue").template AddComponent<TypeParam>();
    });
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(TypeParam::buat.get(), fresh);
}

// An object that starts hidden has not been created as far as the game is concerned.
TYPED_TEST(CatalogueRegistration, HiddenObjectRegistersOnlyWhenFirstShown) {
    engine::GameObject& hidden = this->Create("hidden");
    // The object is hidden before the component is added; on an active object the component would
    // register straight away.
    hidden.SetActive(false);
    TypeParam& late = hidden.template AddComponent<TypeParam>();
    EXPECT_EQ(TypeParam::buat.get(), nullptr);
    hidden.SetActive(true);
    EXPECT_EQ(TypeParam::buat.get(), &late);
}

}  // namespace
