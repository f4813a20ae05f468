// Layout time and full drawing time of term trees of growing size, on a
// bushy tree and on a spine one node wide at each level, for the tree and
// for the grid.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "render/layout.h"
#include "render/draw.h"
#include "render/grid.h"
#include "render/grid_draw.h"

namespace korvi {
namespace {

// A tree of exactly n nodes: applications split the rest in halves, and
// every third size is an abstraction over the rest; functions end in
// variables and arguments in numbers.
Term bushy(long n, bool argument = false) {
  if (n == 1) return argument ? Num(42) : Var("x");
  if (n == 2 || n % 3 == 0) return Lambda("v", bushy(n - 1, argument));
  long left = (n - 1) / 2;
  return App(bushy(left), bushy(n - 1 - left, true));
}

// f y y ... y: n nodes, about n / 2 levels deep.
Term spine(long n) {
  Term t = Var("f");
  for (long i = 1; i + 1 < n; i += 2) t = App(std::move(t), Var("y"));
  return t;
}

Term treeOf(const benchmark::State& state) {
  return state.range(1) == 0 ? bushy(state.range(0)) : spine(state.range(0));
}

void Layout(benchmark::State& state) {
  Term t = treeOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(bbox(t));
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The whole redraw as the canvas does it: layout and drawing of the tree
// fitted to an 800 by 600 image.
void Draw(benchmark::State& state) {
  Term t = treeOf(state);
  BBox root = bbox(t);
  double zoom = std::min({800 / root.bbwidth, 600 / root.bbheight, 2.0});
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
  for (auto _ : state) {
    cairo_t* cr = cairo_create(surface);
    renderTerm(cr, t, zoom, {0, 0});
    cairo_destroy(cr);
  }
  cairo_surface_destroy(surface);
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void GridLayout(benchmark::State& state) {
  Term t = treeOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(sbbox(t));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void GridDraw(benchmark::State& state) {
  Term t = treeOf(state);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
  for (auto _ : state) {
    cairo_t* cr = cairo_create(surface);
    renderTerm2(cr, t, 0.01, {0, 0});
    cairo_destroy(cr);
  }
  cairo_surface_destroy(surface);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void sizes(benchmark::internal::Benchmark* b) {
  for (long shape : {0, 1})
    for (long n : {1000L, 10000L, 100000L, 1000000L}) b->Args({n, shape});
  b->ArgNames({"nodes", "spine"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(Layout)->Apply(sizes);
BENCHMARK(Draw)->Apply(sizes);
BENCHMARK(GridLayout)->Apply(sizes);
BENCHMARK(GridDraw)->Apply(sizes);

}  // namespace
}  // namespace korvi

BENCHMARK_MAIN();
