/*
 * Checks the two readers of tutorial pages: one for a list of pages, one for an object that maps a
 * place to its page. The shipped files go through the Load functions against the real sprites,
 * while JSON written in the tests goes through the Parse functions against a store with a single
 * sprite. Sprites have to be in the store before pages are read, since a page's picture is looked
 * up there by name. Faulty input must end in a ContentError whose text leads from the file name to
 * the entry and then the field.
 */
#include "game/ui/tutorial_pages.hpp"

#include <gtest/gtest.h>

#include "engine/assets.hpp"
#include "engine/pixel_art.hpp"
#include "game/scene/content_loader.hpp"
#include "tests/support/engine_fixture.hpp"

namespace furrow::test {
namespace {

using furrow_test::EngineTest;

// The places that the shipped content explains on a first visit.
const std::vector<std::string> kPlaces{"Town", "Forest", "Beach", "Cave", "Chop", "Barn"};

// The shipped pages load against the shipped art, each with a picture and a line.
TEST_F(EngineTest, TheShippedTutorialPagesAllHaveArtAndText) {
    // The art goes in first: LoadTutorialPages resolves picture names against this store. The
    // count check after it stops the test early when no art loaded, rather than letting every page
    // fail for the same reason.
    engine::LoadPixelArtFolder(platform.files(), "sprites/index.txt", nullptr, engine.assets);
    ASSERT_GT(engine.assets.spriteCount(), 0u);
    const std::vector<TutorialPage> pages = LoadTutorialPages(platform.files(), &engine.assets);
    ASSERT_GE(pages.size(), 8u);
    for (const TutorialPage& page : pages) {
        SCOPED_TRACE(page.picture);
        // Fatal, because the next line reads through the pointer.
        ASSERT_NE(page.sprite, nullptr);
        EXPECT_EQ(page.sprite->name, page.picture);
        EXPECT_FALSE(page.text.empty());
    }
}

// A null store turns the sprite lookup off: the name "no/such" is kept as written, the sprite
// stays null and no error is thrown. With a store, as in the fault cases below, an unknown name is
// an error.
TEST(TutorialPages, WithoutArtPicturesStayUnresolvedAndUnchecked) {
    const auto pages =
        ParseTutorialPages(R"({"pages": [{"picture": "no/such", "text": "Hello."}]})", "t.json", nullptr);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].picture, "no/such");
    EXPECT_EQ(pages[0].text, "Hello.");
    EXPECT_EQ(pages[0].sprite, nullptr);
}

TEST(TutorialPages, FaultsNameTheFileTheEntryAndTheField) {
    engine::Assets assets;
    // The only sprite in the store, so "tool/hooe" in the last case fails its lookup while the
    // entry before it passes. The error therefore names pages[1], as entries are counted from 0.
    assets.AddSprite({"tool/hoe", 1, 16, 16, 16});
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {"{\"pages\": [", "t.json: JSON syntax error"},
        {"[]", "t.json: must be a JSON object with the field \"pages\""},
        {"{\"pages\": []}", "t.json: field \"pages\": must be a non-empty list, found []"},
        {"{\"pages\": {}}", "t.json: field \"pages\": must be a non-empty list, found {}"},
        {"{\"pages\": [{\"picture\": \"tool/hoe\", \"text\": \"a\"}, 3]}", "t.json: pages[1]: must be a JSON object"},
        {"{\"pages\": [{\"picture\": \"tool/hoe\"}]}", "t.json: pages[0]: field \"text\": missing"},
        {"{\"pages\": [{\"picture\": \"tool/hoe\", \"text\": \"\"}]}",
         "t.json: pages[0]: field \"text\": must be a non-empty string, found \"\""},
        {"{\"pages\": [{\"picture\": 7, \"text\": \"a\"}]}",
         "t.json: pages[0]: field \"picture\": must be a non-empty string, found 7"},
        {"{\"pages\": [{\"picture\": \"tool/hoe\", \"txt\": \"a\"}]}", "t.json: pages[0]: unknown field \"txt\""},
        {"{\"pages\": [{\"picture\": \"tool/hoe\", \"text\": \"a\"}, {\"picture\": \"tool/hooe\", \"text\": \"b\"}]}",
         "t.json: pages[1]: field \"picture\": no sprite named \"tool/hooe\""},
    };
    // Some cases also fix which fault is told first. The entry with "txt" lacks "text" as well,
    // yet the unknown field is the one reported, so a misspelt name is shown rather than a missing
    // one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            ParseTutorialPages(c.json, "t.json", &assets);
            // Reached only when the parser returns normally. An exception of another type is not
            // caught here and fails the test too.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            // rfind with position 0 can match only at the start, so this asks whether the error
            // begins with the expected text. Detail after it, such as where a syntax error lies,
            // may change freely.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
}

TEST_F(EngineTest, AMissingPagesFileIsAClearError) {
    try {
        LoadTutorialPages(platform.files(), nullptr, "no_tutorial.json");
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& error) {
        // Compares the whole message, unlike the prefix checks of the parser faults.
        EXPECT_STREQ(error.what(), "no_tutorial.json: cannot be read from the assets folder");
    }
}

// Every place with a first visit has its page in the shipped file, with a title, art and
// a line short enough for the page.
TEST_F(EngineTest, TheShippedFirstVisitPagesCoverEveryPlace) {
    engine::LoadPixelArtFolder(platform.files(), "sprites/index.txt", nullptr, engine.assets);
    // The places come from the shipped content, not from kPlaces, so a place added to the content
    // without a page fails here. ReadAsset's result is dereferenced unchecked: content.json has to
    // exist.
    const std::vector<std::string> places =
        LoadContent(*platform.files().ReadAsset("content.json"), "content.json", nullptr).FirstVisitPlaces();
    // Compares order as well as names, so reordering the places in the content means reordering
    // kPlaces.
    EXPECT_EQ(places, kPlaces) << "the house alone is not explained";
    const auto pages = LoadFirstVisitPages(platform.files(), &engine.assets, places);
    // Equal sizes, together with the contains check for each place below, also rule out pages for
    // places that are not in the list.
    ASSERT_EQ(pages.size(), places.size());
    for (const std::string& place : places) {
        SCOPED_TRACE(place);
        // Fatal, since at() would throw for a place without a page.
        ASSERT_TRUE(pages.contains(place));
        const TutorialPage& page = pages.at(place);
        EXPECT_NE(page.sprite, nullptr);
        EXPECT_FALSE(page.title.empty());
        // The limit is 156, counted in bytes: a character outside ASCII uses up more than one of
        // them.
        EXPECT_LE(page.text.size(), 3u * 52) << "three lines of the page at most";
    }
}

// A string with the six places, `place` holding `entry` and the others a good page.
std::string FirstVisits(const std::string& place, const std::string& entry) {
    // Each good page is followed by a comma, so `entry` can be appended as the last member. An
    // empty `entry` leaves that comma dangling, which is not valid JSON until the caller removes
    // it.
    std::string json = "{\"pages\": {";
    for (const std::string& p : kPlaces) {
        // Only the page of `place` is left out; `entry` may carry another key. FirstVisits("Barn",
        // ...) with a Cave entry thus gives Cave twice and Barn not at all.
        if (p == place) continue;
        json += "\"" + p + "\": {\"title\": \"T\", \"picture\": \"tool/hoe\", \"text\": \"a\"}, ";
    }
    return json + entry + "}}";
}

TEST(FirstVisitPages, FaultsNameTheFileThePlaceAndTheField) {
    engine::Assets assets;
    assets.AddSprite({"tool/hoe", 1, 16, 16, 16});
    const std::string good = R"({"title": "The cave", "picture": "tool/hoe", "text": "Dig."})";
    // Parsing a good document first shows that the frame built by FirstVisits is accepted, so the
    // faults below come from the entry put into it.
    const auto pages = ParseFirstVisitPages(FirstVisits("Cave", "\"Cave\": " + good), "f.json", &assets, kPlaces);
    std::string withoutBarn = FirstVisits("Barn", "");
    // The text ends in a comma, a space and two braces, so the comma is at size - 4; erasing two
    // characters takes the space with it.
    withoutBarn.erase(withoutBarn.size() - 4, 2);  // the comma after the last page
    EXPECT_EQ(pages.at("Cave").title, "The cave");
    EXPECT_EQ(pages.at("Cave").text, "Dig.");

    // Several cases hold two faults and pin which one wins. The "Cellar" document also lacks Cave,
    // but the unknown place is told; "Shed" is refused as a place before its value 3 is looked at;
    // and 1e999, beyond what a double can hold, is reported before "size" is found to be an
    // unknown field.
    const struct {
        std::string json;
        const char* message;
    } cases[] = {
        {"{\"pages\": [", "f.json: JSON syntax error"},
        {FirstVisits("Cave", R"("Cave": {"title": "C", "picture": "tool/hoe", "text": "Dig.", "size": 1e999})"),
         "f.json: pages.Cave: field \"size\": 1e999 is too large a number"},
        {FirstVisits("Cave", R"("Cave": {"title": "C", "title": "D", "picture": "tool/hoe", "text": "Dig."})"),
         "f.json: pages.Cave: field \"title\" appears twice in one object"},
        {"{\"pages\": []}", "f.json: field \"pages\": must be an object of pages by place"},
        {FirstVisits("Cave", "\"Cellar\": " + good), "f.json: pages.Cellar: not a place with a first visit"},
        {FirstVisits("Cave", "\"Farm\": " + good), "f.json: pages.Farm: not a place with a first visit"},
        {FirstVisits("Cave", "\"Shed\": 3"), "f.json: pages.Shed: not a place"},
        {FirstVisits("Cave", R"("Cave": {"picture": "tool/hoe", "text": "Dig."})"),
         "f.json: pages.Cave: field \"title\": missing"},
        {FirstVisits("Cave", R"("Cave": {"title": "", "picture": "tool/hoe", "text": "Dig."})"),
         "f.json: pages.Cave: field \"title\": must be a non-empty string"},
        {FirstVisits("Cave", R"("Cave": {"title": "C", "picture": "tool/pick", "text": "Dig."})"),
         "f.json: pages.Cave: field \"picture\": no sprite named \"tool/pick\""},
        {FirstVisits("Cave", R"("Cave": {"title": "C", "picture": "tool/hoe", "text": "Dig.", "sound": "x"})"),
         "f.json: pages.Cave: unknown field \"sound\""},
        {FirstVisits("Barn", R"("Cave": {"title": "C", "picture": "tool/hoe", "text": "Dig."})"),
         "f.json: pages: field \"Cave\" appears twice in one object"},
        {withoutBarn, "f.json: pages.Barn: missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            ParseFirstVisitPages(c.json, "f.json", &assets, kPlaces);
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
}

}  // namespace
}  // namespace furrow::test
