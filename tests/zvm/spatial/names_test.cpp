// What tells a spatial source from a table, and what of a connection anybody may see.
#include "tests/zvm/spatial/spatial_files.h"
#include "zvm/verbs/connection.h"
#include "zvm/verbs/spatial_input.h"

namespace zevfit::test {
namespace {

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

TEST_F(Spatial, GoesByWhatAFileHoldsRatherThanByItsName) {
  const std::string expected = ofTable();
  for (const char* name : {"a.tab", "a.gpkg", "a.json", "a.shp", "a.xml"}) {
    fs::copy(kMeuse, path(name));
    EXPECT_EQ(computed({path(name), "--x", "x", "--y", "y"}), expected) << name;
  }
  // MapInfo rounds the coordinates of points.
  make("mapinfo.tab", "-f 'MapInfo File'");
  EXPECT_EQ(computed({path("mapinfo.tab"), "--x", "x", "--y", "y"}), expected);
  make("b.geojson", "-f GeoJSON -lco RFC7946=NO");
  putFile(path("c.geojson"), "\xEF\xBB\xBF \n" + contentOf(path("b.geojson")));
  EXPECT_EQ(computed({path("c.geojson")}), expected);
}

TEST_F(Spatial, OpensAFileAsWhatItBeginsAs) {
  make("meuse.gpkg", "-f GPKG");
  make("meuse.sqlite", "-f SQLite");
  make("meuse.fgb", "-f FlatGeobuf -lco SPATIAL_INDEX=NO");
  make("meuse.shp", "-f 'ESRI Shapefile'");
  const std::string expected = ofTable();
  for (const char* kind : {"gpkg", "sqlite", "fgb"})
    for (const std::string ending : {".csv", ".dat", ""}) {
      const std::string name = kind + ("_copy" + ending);
      fs::copy(path(std::string("meuse.") + kind), path(name));
      EXPECT_EQ(computed({path(name)}), expected) << name;
    }
  // A Shapefile is found by its name, as the files beside it are.
  for (const char* name : {"shape.csv", "shape.dat"}) {
    fs::copy(path("meuse.shp"), path(name));
    expectRefusal({path(name), "--var", "zinc"}, 4, std::string(name) + ": cannot open the source");
  }
}

TEST_F(Spatial, SaysThatAFileIsNotWhatItsNameTells) {
  const auto refuse = [&](const std::string& name, const std::string& kind) {
    putFile(path(name), "abc");
    expectRefusal({path(name), "--var", "v"}, 2,
                  "--x is required: " + path(name) + " does not begin as " + kind +
                      " and is taken for a table\n");
  };
  refuse("bad.gpkg", "a GeoPackage");
  refuse("bad.SHP", "a Shapefile");
  refuse("bad.geojson", "GeoJSON");
  putFile(path("bad.csv"), "abc");
  const std::string plain = "--x is required; zvm compute --help tells more\n";
  expectRefusal({path("bad.csv"), "--var", "v"}, 2, plain);
  expectRefusal({path("bad.gpkg"), "--var", "v", "--format", "csv"}, 2, plain);
}

struct Shown {
  std::string source, shown;
};

TEST(SpatialNames, KeepPasswordsOutOfSight) {
  const std::vector<Shown> sources{
      {"PG:dbname=geo password=secret host=h", "PG:dbname=geo host=h"},
      {"PG:password='a secret' dbname=geo", "PG:dbname=geo"},
      {R"(PG:dbname=geo password='it\'s a secret' host=h)", "PG:dbname=geo host=h"},
      {R"(PG:dbname=geo password=a\ secret host=h)", "PG:dbname=geo host=h"},
      {"PG:dbname = geo password = 'secret' user=me", "PG:dbname=geo user=me"},
      {"PG:dbname=geo PassWord='s@cret' sslpassword=secret port=1", "PG:dbname=geo port=1"},
      {"PG:dbname='host=h password=secret'", "PG:"},
      {"PG:dbname=postgresql://me:secret@h/geo", "PG:"},
      {"PG:postgresql://me:secret@h/geo", "PG:postgresql://h/geo"},
      {"postgresql://me:secret@host/geo", "postgresql://host/geo"},
      {"postgresql://me:se%40cret@host:1/geo", "postgresql://host:1/geo"},
      {"postgresql://me:se?cr/et@host/geo", "postgresql://host/geo"},
      {"postgresql://host/geo?user=me&password=secret", "postgresql://host/geo"},
      {"postgresql://host/geo?pass%77ord=secret", "postgresql://host/geo"},
      {"postgresql:///geo?password=secret@1", "postgresql://1"},
      {"MSSQL:server=h;database=geo;UID=me;PWD=secret", "MSSQL:server=h;database=geo;UID=me"},
      {"MSSQL:PWD={secret;server=1};server=h", "MSSQL:server=h"},
      {"MSSQL:PWD={sec}};server=1};server=h", "MSSQL:server=h"},
      {"MYSQL:geo,user=me,password=secret,port=1", "MYSQL:geo,user=me,port=1"},
      {"OCI:scott/secret@db", "OCI:db"},
      {"OCI:scott/secret", "OCI:"},
      {"ODBC:me/secret@geo,soil", "ODBC:geo"},
      {"WFS:https://me:secret@host/wfs?token=secret", "WFS:https://host/wfs"},
      {"password=x.csv", "password=x.csv"},
      {"/vsicurl/http://u:secret@127.0.0.1:1/x.gpkg", "/vsicurl/http://127.0.0.1:1/x.gpkg"},
      {"/vsicurl/http://h/x.gpkg?token=secret", "/vsicurl/http://h/x.gpkg"},
      {"/vsicurl?url=http%3A%2F%2Fu:secret@h%2Fx.gpkg", "/vsicurl"},
      {"/vsicurl/http%3A//u:secret%40h/x.gpkg", "/vsicurl"},
      {"/vsizip//vsicurl/http://u:secret@h/a.zip", "/vsizip//vsicurl/http://h/a.zip"},
      {"/vsizip/{/vsicurl/http://u:secret@h/a.zip}/x.shp",
       "/vsizip/{/vsicurl/http://h/a.zip}/x.shp"},
      {"/vsicurl?token=secret&url=http://h/x.gpkg", "/vsicurl"},
      {"/vsicrypt/key=secret,file=x.gpkg", "/vsicrypt"},
      {"/vsizip/a.zip/x.shp", "/vsizip/a.zip/x.shp"},
      {"<OGRVRTDataSource><OGRVRTLayer "
       "name='l'>PG:password=secret</OGRVRTLayer></OGRVRTDataSource>",
       "<OGRVRTDataSource>..."},
      {R"( {"password": "secret"})", "{..."},
  };
  for (const Shown& one : sources)
    EXPECT_EQ(verbs::shownSource(one.source), one.shown) << one.source;
  EXPECT_EQ(verbs::titleNameOf("PG:dbname=geo password=p", {}), "");
  EXPECT_EQ(verbs::titleNameOf("/vsicurl/http://h/x.gpkg?token=secret", {}), "x.gpkg");
  EXPECT_EQ(verbs::titleNameOf("DSN=x;PWD=secret", {}), "DSN=x");
  EXPECT_EQ(verbs::titleNameOf("data/meuse.gpkg", {}), "meuse.gpkg");
}

TEST(SpatialNames, ShowOpenWordsAloneOfWhatADriverTakes) {
  EXPECT_EQ(verbs::shownSource("DSN=x;PWD=secret", true), "DSN=x");
  EXPECT_EQ(verbs::shownSource("PWD=secret", true), "...");
  EXPECT_EQ(verbs::shownSource("none.gpkg", true), "none.gpkg");
}

/// Runs a source that can't be opened, which says so without its secret.
TEST_F(Spatial, QuotesNoPartOfAPassword) {
  const std::string rest = "/geo?host=127.0.0.1&connect_timeout=1";
  const std::vector<std::vector<std::string>> sources{
      {"postgresql://geo:se%zzcret@" + rest, "se%zz"},
      {"postgresql://geo:12sec/ret@/geo", "12sec"},
      {"postgresql://geo:p@ss/wsecret@127.0.0.1:1/geo", "\"ss\""},
      {"postgresql://geo:p@s%73/wsecret@127.0.0.1:1/geo", "\"ss\""},
      {"/vsicurl/http://u:secret@127.0.0.1:1/x.gpkg", "secret"},
      {"/vsicurl/http://127.0.0.1:1/x.gpkg?token=secret", "secret"},
      {"/vsicurl?url=http%3A%2F%2Fu:secret@127.0.0.1:1%2Fx.gpkg", "secret"},
      {"/vsizip//vsicurl/http://u:secret@127.0.0.1:1/x.zip", "secret"},
      {"DSN=x;PWD=secret", "secret"},
      {"<OGRVRTDataSource><OGRVRTLayer name=\"l\"><SrcDataSource>PG:host=127.0.0.1 port=1 "
       "password=wrongsecret</SrcDataSource></OGRVRTLayer></OGRVRTDataSource>",
       "wrongsecret"}};
  for (const auto& source : sources) {
    const Ran run = ran({"compute", source[0], path("no.zvm"), "--format", "ogr", "--var", "v",
                         "--lag", "1", "--lags", "2"});
    EXPECT_NE(run.code, 0) << source[0];
    EXPECT_EQ(run.err.find(source[1]), run.err.npos) << run.err;
    EXPECT_EQ(run.err.find("secret"), run.err.npos) << run.err;
  }
}

TEST_F(Spatial, HidesPasswordsWhereAFileIsExpected) {
  for (const char* verb : {"plot", "info", "check"}) {
    std::vector<std::string> arguments{verb, "PG:host=h password=secret"};
    if (arguments.front() == "plot") arguments.push_back(path("o.svg"));
    const Ran run = ran(arguments);
    EXPECT_EQ(run.code, 4) << verb;
    EXPECT_NE(run.err.find("PG:host=h"), run.err.npos) << run.err;
    EXPECT_EQ(run.err.find("secret"), run.err.npos) << run.err;
  }
}

TEST_F(Spatial, CallsAFolderByItsOwnName) {
  fs::create_directory(path("soil"));
  for (const char* end : {"soil", "soil/", "soil/.", "soil/./../soil/"})
    EXPECT_EQ(verbs::titleNameOf(path(end), {}), "soil") << end;
  EXPECT_EQ(verbs::titleNameOf(".", {}), fs::current_path().filename().string());
}

TEST_F(Spatial, SaysThatOptionsAreOfSpatialSources) {
  fs::copy(kMeuse, path("m.txt"));
  expectRefusal({path("m.txt"), "--var", "zinc", "--x", "x", "--y", "y", "--where", "zinc > 300"},
                2,
                "--where is of spatial sources, and " + path("m.txt") + " is none by its content");
  expectRefusal({path("m.txt"), "--var", "zinc", "--x", "x", "--y", "y", "--where", "zinc > 300",
                 "--layer", "m"},
                2, "--layer, --where are of spatial sources, and " + path("m.txt"));
}

TEST_F(Spatial, SaysThatPointsTakeAMap) {
  const auto said = [&](const std::string& name) {
    return ran({"plot", path(name), path("o.svg")}).err;
  };
  EXPECT_TRUE(said("meuse.csv").ends_with("; points take --map\n")) << said("meuse.csv");
  make("m.gpkg", "-f GPKG");
  EXPECT_EQ(said("m.gpkg"),
            "zvm: error: " + path("m.gpkg") + " is no variogram file; points take --map\n");
  putFile(path("p.dat"), "points\n3\nx\ny\nv\n0 0 1\n");
  EXPECT_TRUE(said("p.dat").ends_with("; points take --map\n")) << said("p.dat");
  putFile(path("bad.zvm"), "t, u\nzevlag\nnone\n");
  EXPECT_EQ(said("bad.zvm").find("--map"), std::string::npos) << said("bad.zvm");
}

TEST_F(Spatial, TellsNoPasswordsOfOtherPrograms) {
  for (const char* source :
       {"MSSQL:server=none;database=geo;UID=me;PWD=secret", "OCI:scott/secret@db",
        "MYSQL:geo,host=127.0.0.1,port=1,user=me,password=secret", "Nothing:scott/secret@db",
        "ODBC:me/secret@nowhere", "PG:host=127.0.0.1 password=a secret",
        "http_://me:secret@host"}) {
    const Ran run =
        ran({"compute", source, path("no.zvm"), "--var", "v", "--lag", "1", "--lags", "2"});
    EXPECT_EQ(run.code, 4) << source;
    EXPECT_EQ(run.err.find("secret"), run.err.npos) << run.err;
    EXPECT_NE(run.err.find("cannot open the source: "), run.err.npos) << run.err;
  }
}

}  // namespace
}  // namespace zevfit::test
