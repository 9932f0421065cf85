/*
 * Builds small models from JSON text and inspects the finished mesh by its triangle count, its
 * bounds and the vertex nearest to a given point. Toy supplies the colours and limb kinds that the
 * parts refer to, and PosedPosition then shows how limbs move over time. Faulty parts must raise
 * an error that names the file and the field. The last tests run over the models found by
 * ModelNames and hold some of them to a triangle budget.
 */
#include "engine/geometry/model_library.h"

#include "engine/geometry/models.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

/// The model "toy" of a file with these members.
Mesh Toy(const std::string& members) {
  // A leg swings by 90 degrees when walking, with mirrored legs in opposite phase. A wing turns
  // about the z axis by 90 degrees even when idle.
  ModelLibrary library({{"red", kRed}, {"blue", kBlue}},
                       {{"leg", {.walk = 90, .alternate = true}}, {"wing", {.axis = {0, 0, 1}, .idle = 90}}});
  library.AddFile("toys.json", Json::Parse("{" + members + "}"));
  // Returns a copy, since the library ends with this function.
  return *library.Find("toy");
}

const MeshVertex& VertexNear(const Mesh& mesh, Vec3 point) {
  // The result refers into the mesh, which must outlive it and hold at least one vertex.
  return *std::ranges::min_element(mesh.vertices, {},
                                   [&](const MeshVertex& vertex) { return glm::distance(vertex.position, point); });
}

void ExpectNear(Vec3 actual, Vec3 expected) {
  // The tolerance also absorbs the size of the tiny balls that mark single points further down.
  EXPECT_LT(glm::distance(actual, expected), 0.05f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(ModelLibrary, CopiesPartsInRowsRingsAndMirrors) {
  const Mesh row = Toy(R"("toy": {"parts": [
      {"box": [1,1,1], "at": [2,0,0], "repeat": 2, "step": [0,3,0], "mirror": true, "colors": ["red","blue"]}]})");
  // Two repeats, each mirrored, make four boxes of 12 triangles. The second repeat starts at y = 3
  // and is 1 high, hence the top at 4.
  EXPECT_EQ(row.TriangleCount(), 4 * 12);
  ExpectNear(row.bounds.min, {-2.5, 0, -0.5});
  ExpectNear(row.bounds.max, {2.5, 4, 0.5});
  // Colours advance with each repeat and not with the mirror image, so both boxes on one level
  // match.
  EXPECT_EQ(VertexNear(row, {-2, 0, 0}).color, kRed);
  EXPECT_EQ(VertexNear(row, {-2, 4, 0}).color, kBlue);

  const Mesh ring = Toy(R"("toy": {"parts": [{"box": [1,1,1], "scale": 2, "at": [0,0,3], "ring": 4}]})");
  // A box of size 1 scaled by 2 reaches 1 beyond its centre at distance 3. The ring thus extends 4
  // to every side, 8 across.
  ExpectNear(ring.bounds.Size(), {8, 2, 8});
}

TEST(ModelLibrary, PaintsWhatItIncludes) {
  const Mesh toy = Toy(R"(
      "pair": {"parts": [{"box": [1,1,1], "color": "red", "limb": "leg"}, {"box": [1,1,1], "at": [0,5,0]}]},
      "toy": {"parts": [{"model": "pair", "color": "blue"},
                        {"model": "pair", "at": [10,0,0], "recolor": {"red": "$hair"}},
                        {"model": "pair", "at": [20,0,0], "color": "blue", "statue": true}]})");
  // On an include, "color" paints only the parts that have none of their own: the red box stays
  // red, the other turns blue. With "statue" it covers the red one too, and the leg ends up on
  // limb 0.
  EXPECT_EQ(VertexNear(toy, {0, 0, 0}).color, kRed);
  EXPECT_EQ(VertexNear(toy, {0, 5, 0}).color, kBlue);
  EXPECT_EQ(VertexNear(toy, {10, 0, 0}).tint, Tint::Hair);
  // The pivot moves along with the included model.
  ExpectNear(toy.limbs[VertexNear(toy, {10, 0, 0}).limb].pivot, {10, 0, 0});
  EXPECT_EQ(VertexNear(toy, {20, 0, 0}).color, kBlue);
  EXPECT_EQ(VertexNear(toy, {20, 0, 0}).limb, 0);
}

TEST(ModelLibrary, MirroredLegsTakeTurnsAndWingsBeatTogether) {
  const Mesh toy = Toy(R"("toy": {"stride": 1, "hop": 0.5, "parts": [
      {"ball": [0.01,0.01,0.01], "at": [1,0,0], "limb": "leg", "pivot": [1,1,0], "mirror": true},
      {"ball": [0.01,0.01,0.01], "at": [2,5,0], "limb": "wing", "pivot": [1,5,0], "mirror": true}]})");
  const auto posed = [&](Vec3 point, float seconds, float walking) {
    return PosedPosition(toy, VertexNear(toy, point), seconds, walking);
  };
  // At a quarter second the swing is at its full 90 degrees. The foot, 1 below its pivot, comes
  // level with it at y = 1, and the hop adds 0.5. The mirrored foot goes the other way along z.
  ExpectNear(posed({1, 0, 0}, 0.25f, 1), {1, 1.5, -1});
  ExpectNear(posed({-1, 0, 0}, 0.25f, 1), {-1, 1.5, 1});
  // With walking at 0 neither the swing nor the hop remains.
  ExpectNear(posed({1, 0, 0}, 0.25f, 0), {1, 0, 0});

  // A quarter of the idle cycle, where the beat peaks. The wing tips, 1 outside their pivots, then
  // stand 1 above them on both sides.
  const float wingsUp = 0.25f / Limb{}.idleRate;
  ExpectNear(posed({2, 5, 0}, wingsUp, 0), {1, 6, 0});
  ExpectNear(posed({-2, 5, 0}, wingsUp, 0), {-1, 6, 0});
}

TEST(ModelLibrary, AFaultNamesTheFileAndTheField) {
  const struct {
    const char* part;
    const char* field;
  } cases[] = {{R"({"box": [1,1]})", "toy.parts[0].box"},
               {R"({"box": [1,0,1]})", "toy.parts[0].box"},
               {R"({"box": [1,1,1], "ball": [1,1,1]})", "toy.parts[0].shape"},
               {R"({"box": [1,1,1], "colour": "red"})", "colour"},
               {R"({"parts": [{"box": [1,1,1], "bands": ["red","mauve"]}]})", "toy.parts[0].parts[0].bands"},
               {R"({"ball": [1,1,1], "sides": 2})", "toy.parts[0].sides"},
               {R"({"tube": [[0,0,0,1]]})", "toy.parts[0].tube"},
               {R"({"box": [1,1,1], "limb": "fin"})", "toy.parts[0].limb"},
               {R"({"model": "ghost"})", "toy.parts[0].model"},
               {R"({"model": "toy"})", "includes itself"},
               {R"({"box": [1,1,1], "limb": "leg", "repeat": 16, "step": [1,0,0]})", "limbs"},
               {R"({"ball": [1,1,1], "sides": 64, "rings": 64, "ring": 64})", "faces"}};
  for (const auto& c : cases) {
    EXPECT_THAT([&] { Toy(std::string(R"("toy": {"parts": [)") + c.part + "]}"); },
                ThrowsMessage<JsonError>(AllOf(HasSubstr("toys.json"), HasSubstr(c.field))));
  }
}

TEST(ModelLibrary, RefusesANameThatAnotherFileHas) {
  ModelLibrary library({}, {});
  const Json file = Json::Parse(R"({"toy": {"parts": [{"box": [1,1,1]}]}})");
  library.AddFile("a.json", file);
  EXPECT_THAT([&] { library.AddFile("b.json", file); },
              ThrowsMessage<JsonError>(AllOf(HasSubstr("a.json"), HasSubstr("b.json"))));
  EXPECT_THROW((void)library.Find("ghost"), std::out_of_range);
}

using ShippedModels = Testing::EngineTest;

TEST_F(ShippedModels, AllLoadAndAreShared) {
  // Without this check an empty list would let the loop pass without testing anything.
  ASSERT_FALSE(ModelNames().empty());
  for (const std::string& name : ModelNames()) {
    EXPECT_GT(FindModel(name)->TriangleCount(), 0) << name;
    EXPECT_EQ(FindModel(name), FindModel(name));
  }
}

TEST_F(ShippedModels, WhatIsDrawnEveryFrameStaysCheap) {
  // Budgets go by name prefix, so a new model whose name starts with one of these is covered
  // without a change here.
  const std::pair<std::string_view, int> budgets[] = {{"visitor", 120}, {"hair_", 40}, {"hat_", 40}, {"bus_", 900}};
  for (const std::string& name : ModelNames()) {
    for (const auto& [prefix, triangles] : budgets) {
      if (name.starts_with(prefix)) EXPECT_LE(FindModel(name)->TriangleCount(), triangles) << name;
    }
  }
}

}  // namespace
}  // namespace Engine
