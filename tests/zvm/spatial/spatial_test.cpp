// Points of spatial files: the same semivariograms as of a table, and what is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/zvm/command.h"
#include "zvm/verbs/spatial_input.h"

namespace zevfit::test {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

const fs::path kMeuse = fs::path(ZEVFIT_SOURCE_DIR) / "examples/meuse.csv";
/// Of the points in the example, metres in the Netherlands.
constexpr const char* kSystem = "EPSG:28992";

/// A collection of points, each "x y" or nothing, with a value.
std::string geoJson(const std::vector<std::pair<std::string, std::string>>& geometries) {
  std::string text = R"({"type":"FeatureCollection","features":[)";
  std::string comma;
  for (const auto& [geometry, value] : geometries) {
    text += comma + R"({"type":"Feature","properties":{"v":)" + value + R"(},"geometry":)" +
            geometry + '}';
    comma = ",";
  }
  return text + "]}";
}

std::string pointAt(const std::string& place) {
  return R"({"type":"Point","coordinates":[)" + place + "]}";
}

class Spatial : public testing::Test {
 protected:
  void SetUp() override {
    ::setenv("ZVM_MODULES", ZEVFIT_MODULES, 1);
    fs::copy(kMeuse, folder_ / "meuse.csv");
  }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  /// Makes a file of the table's points, in the folder.
  void make(const std::string& name, const std::string& options) const {
    const std::string command = "cd '" + path("") + "' && ogr2ogr " + options + " '" + name +
                                "' meuse.csv -oo X_POSSIBLE_NAMES=x -oo Y_POSSIBLE_NAMES=y "
                                "-oo AUTODETECT_TYPE=YES " +
                                (options.find("-t_srs") == options.npos ? "-a_srs " : "-s_srs ") +
                                kSystem + " >>log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << contentOf(folder_ / "log");
  }

  /// The bytes of a computed file.
  std::string computed(const std::vector<std::string>& source) const {
    std::vector<std::string> arguments{"compute", "--var", "zinc,lead", "--log",   "zinc",
                                       "--lag",   "100",   "--lags",    "15",      "--dir",
                                       "45;0",    "--dir", "135;0",     "--title", "t"};
    arguments.insert(arguments.end(), source.begin(), source.end());
    arguments.push_back(path("out.zvm"));
    arguments.insert(arguments.end(), {"--overwrite", "-q"});
    const Ran run = ran(arguments);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return contentOf(folder_ / "out.zvm");
  }
  std::string ofTable() const { return computed({path("meuse.csv"), "--x", "x", "--y", "y"}); }

  void expectRefusal(const std::vector<std::string>& source, int code,
                     const std::string& message) const {
    std::vector<std::string> arguments{"compute", path("no.zvm"), "--lag", "1", "--lags", "2"};
    arguments.insert(arguments.begin() + 1, source.begin(), source.end());
    const Ran run = ran(arguments);
    EXPECT_EQ(run.code, code) << message;
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err << message;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(folder_ / "no.zvm"));
  }

 private:
  ScratchFolder folder_;
};

TEST_F(Spatial, FilesGiveTheBytesOfTheTable) {
  make("meuse.gpkg", "-f GPKG");
  make("meuse.shp", "-f 'ESRI Shapefile'");
  make("meuse.geojson", "-f GeoJSON -lco RFC7946=NO -lco COORDINATE_PRECISION=3");
  make("meuse.fgb", "-f FlatGeobuf");
  fs::rename(path("meuse.gpkg"), path("unnamed"));
  const std::string expected = ofTable();
  for (const char* name : {"unnamed", "meuse.shp"})
    EXPECT_EQ(computed({path(name)}), expected) << name;
  // GeoJSON holds the system, too; its own order of features, and that of FlatGeobuf, which sorts
  // them, change the last digits of sums at most.
  for (const char* name : {"meuse.geojson", "meuse.fgb"})
    EXPECT_EQ(computed({path(name), "--format", "ogr"}).size(), expected.size()) << name;
  // Attributes can be coordinates as well.
  EXPECT_EQ(computed({path("meuse.shp"), "--x", "x", "--y", "y"}), expected);
}

TEST_F(Spatial, TakesLayersConditionsAndQueries) {
  make("two.gpkg", "-f GPKG -nln first");
  make("two.gpkg", "-f GPKG -update -nln second -where \"zinc > 300\"");
  const std::string file = path("two.gpkg"), expected = ofTable();
  EXPECT_EQ(computed({file, "--layer", "first"}), expected);
  const std::string some = computed({file, "--layer", "second"});
  EXPECT_NE(some, expected);
  EXPECT_EQ(computed({file, "--layer", "first", "--where", "zinc > 300"}), some);
  EXPECT_EQ(computed({file, "--sql", "select * from first where zinc > 300"}), some);
  expectRefusal({file, "--var", "zinc"}, 2, "--layer is missing; there are first, second");
  expectRefusal({file, "--var", "zinc", "--layer", "secnd"}, 3,
                "no layer `secnd` in the source; there are second, first");
  expectRefusal({file, "--var", "zinc", "--layer", "first", "--sql", "select 1"}, 2,
                "--layer and --sql are two ways to say the same");
  expectRefusal({file, "--var", "zinc", "--layer", "first", "--where", "zin > 3"}, 2, "--where `");
  expectRefusal({file, "--var", "zinc", "--sql", "select"}, 2, "--sql `select` gives no table: ");
  expectRefusal({file, "--var", "zink", "--layer", "first"}, 3,
                "no column `zink` in " + file + "; there are zinc, ");
}

TEST_F(Spatial, ReprojectsGeographicCoordinates) {
  make("degrees.gpkg", "-f GPKG -t_srs EPSG:4326");
  expectRefusal({path("degrees.gpkg"), "--var", "zinc"}, 3,
                "the coordinates of `meuse` are geographic (WGS 84), and degrees are no distances; "
                "--projected EPSG:n reprojects them");
  const auto classes = [&](const std::vector<std::string>& source) {
    // No pair of the table, whose coordinates are whole, lies near an edge.
    std::vector<std::string> arguments{"compute", "--var",  "zinc", "--lag",
                                       "100.37",  "--lags", "15",   "--json"};
    arguments.insert(arguments.end(), source.begin(), source.end());
    arguments.insert(arguments.end(), {path("json.zvm"), "--overwrite"});
    const Ran run = ran(arguments);
    EXPECT_EQ(run.code, 0) << run.err;
    return Json::parse(run.out).at("semivariograms").at(0).at("classes");
  };
  const Json back = classes({path("degrees.gpkg"), "--projected", kSystem});
  const Json table = classes({path("meuse.csv"), "--x", "x", "--y", "y"});
  ASSERT_EQ(back.size(), table.size());
  for (std::size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i].at("pairs"), table[i].at("pairs")) << i;
    EXPECT_NEAR(back[i].at("distance").get<double>(), table[i].at("distance").get<double>(), 1e-4);
  }
  expectRefusal({path("degrees.gpkg"), "--var", "zinc", "--projected", "EPSG:4326"}, 2,
                "--projected takes a projected coordinate system such as EPSG:32631, not "
                "`EPSG:4326`, which is none");
  expectRefusal({path("degrees.gpkg"), "--var", "zinc", "--projected", "EPSG:1"}, 2,
                "not `EPSG:1`: ");
}

TEST_F(Spatial, CountsFeaturesWithoutAPlaceAndRefusesOtherShapes) {
  const std::string file = path("a.geojson");
  // Metres in UTM, where 3 degrees east on the equator are 500000, 0.
  const auto put = [&](const std::vector<std::pair<std::string, std::string>>& geometries) {
    putFile(file, geoJson(geometries));
  };
  put({{pointAt("3,0"), "1"},
       {"null", "5"},
       {R"({"type":"MultiPoint","coordinates":[[3.00001,0]]})", "3"}});
  const Ran run = ran({"compute", file, path("a.zvm"), "--var", "v", "--lag", "1", "--lags", "2",
                       "--projected", "EPSG:32631", "--json"});
  EXPECT_EQ(run.code, 0) << run.err;
  const Json report = Json::parse(run.out);
  EXPECT_EQ(report.at("points").at("read"), 3);
  EXPECT_EQ(report.at("points").at("withoutCoordinates"), 1);
  // 1e-5 degrees are 1.1132 m on the equator, by 0.9996 in the middle of a zone.
  const Json second = report.at("semivariograms").at(0).at("classes").at(1);
  EXPECT_EQ(second.at("pairs"), 1);
  EXPECT_EQ(second.at("semivariance"), 2);
  EXPECT_NEAR(second.at("distance").get<double>(), 6378137 * 1e-5 * M_PI / 180 * 0.9996, 1e-6);

  const std::vector<std::string> source{file, "--var", "v", "--projected", "EPSG:32631"};
  put({{pointAt("3,0"), "1"}, {R"({"type":"LineString","coordinates":[[3,0],[4,0]]})", "2"}});
  expectRefusal(source, 3, file + ": feature 2 is no point: LINESTRING");
  put({{pointAt("3,0"), "1"}, {R"({"type":"MultiPoint","coordinates":[[3,0],[4,0]]})", "2"}});
  expectRefusal(source, 3, file + ": feature 2 is no point: MULTIPOINT");
  put({{pointAt("3,0"), "1"}, {pointAt("4,0"), R"("a, \"b\"")"}});
  expectRefusal(source, 3, file + ": feature 2: `a, \"b\"` ");
  putFile(file, "{");
  expectRefusal(source, 4, file + ": cannot open the source: ");
  expectRefusal({path("none.gpkg"), "--var", "v"}, 4,
                path("none.gpkg") + ": cannot open the source");
}

TEST_F(Spatial, TakesHeightsWhereTheyAreAskedFor) {
  putFile(path("h.geojson"), geoJson({{pointAt("3,0,0"), "1"}, {pointAt("3,0,1.5"), "3"}}));
  const std::vector<std::string> arguments{"compute", path("h.geojson"), path("h.zvm"), "--var",
                                           "v",       "--projected",     "EPSG:32631",  "--lag",
                                           "1",       "--lags",          "2",           "--json",
                                           "--z",     "geometry.z"};
  const Ran run = ran(arguments);
  EXPECT_EQ(run.code, 0) << run.err;
  const Json classes = Json::parse(run.out).at("semivariograms").at(0);
  EXPECT_EQ(classes.at("classes").at(1).at("distance"), 1.5);
}

TEST_F(Spatial, DrawsAMapOfAFile) {
  make("meuse.gpkg", "-f GPKG");
  const std::vector<std::string> common{"plot", "--map",  "--var", "zinc",  "--lag",
                                        "200",  "--lags", "4",     "--json"};
  const auto cells = [&](const std::vector<std::string>& source) {
    std::vector<std::string> arguments = common;
    arguments.insert(arguments.end(), source.begin(), source.end());
    const Ran run = ran(arguments);
    // Without Qt there is no program that draws, but the points are read first.
    if (run.code != 0) return run.err;
    return Json::parse(run.out).at("pictures").at(0).at("cells").dump();
  };
  EXPECT_EQ(cells({path("meuse.gpkg"), path("a.svg")}),
            cells({path("meuse.csv"), path("b.svg"), "--x", "x", "--y", "y"}));
}

TEST_F(Spatial, SaysWhatToInstallWhereTheProgramIsMissing) {
  ::setenv("ZVM_MODULES", path("").c_str(), 1);
  make("meuse.gpkg", "-f GPKG");
  expectRefusal({path("meuse.gpkg"), "--var", "zinc"}, 4,
                "a spatial source takes the program zvm-ogr, which is not there: install the "
                "package zvm-ogr, or put the program beside zvm");
}

TEST_F(Spatial, TellsSourcesFromTables) {
  const verbs::SpatialOptions none;
  const auto is = [&](const std::string& source) { return verbs::isSpatial(source, "", none); };
  putFile(path("table"), "x,y,v\n1,2,3\n");
  putFile(path("a:b"), "x,y,v\n1,2,3\n");
  EXPECT_TRUE(is("PG:dbname=geo"));
  EXPECT_TRUE(is("postgresql://me@host/geo"));
  EXPECT_TRUE(is("a.GPKG"));
  EXPECT_TRUE(is(path("")));
  EXPECT_FALSE(is(path("table")));
  EXPECT_FALSE(is(path("a:b")));
  EXPECT_FALSE(is("-"));
  EXPECT_FALSE(is("c:points.csv")) << "a drive is one letter";
  EXPECT_FALSE(verbs::isSpatial("a.gpkg", "csv", none));
  EXPECT_TRUE(verbs::isSpatial(path("table"), "ogr", none));
  EXPECT_TRUE(
      verbs::isSpatial(path("table"), "", {.layer = "l", .where = "", .sql = "", .projected = ""}));
}

TEST_F(Spatial, KeepsPasswordsOutOfSight) {
  EXPECT_EQ(verbs::shownSource("PG:dbname=geo password=secret host=h"), "PG:dbname=geo host=h");
  EXPECT_EQ(verbs::shownSource("PG:password='a secret' dbname=geo"), "PG: dbname=geo");
  EXPECT_EQ(verbs::shownSource("postgresql://me:secret@host/geo"), "postgresql://host/geo");
  EXPECT_EQ(verbs::shownSource("password=x.csv"), "password=x.csv");
  EXPECT_EQ(verbs::titleNameOf("PG:dbname=geo password=p", {}), "");
  EXPECT_EQ(verbs::titleNameOf("data/meuse.gpkg", {}), "meuse.gpkg");
}

}  // namespace
}  // namespace zevfit::test
