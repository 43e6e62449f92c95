//===- ChainWalk.h - Walks along chains that may run in a circle -*- C++ -*-===//
//
// Class declarations name their bases and injections take the result of the
// previous one; both chains may run in a circle (a base chain by its names,
// injections in a graph region). Walking one with a set of what was seen
// costs a hash insertion per step; Brent's test costs a comparison.
//
//===----------------------------------------------------------------------===//

#ifndef VELK_LIB_CHAINWALK_H
#define VELK_LIB_CHAINWALK_H

#include <cstddef>

namespace orvane {
namespace velk {

/// How a walk along a chain ended.
enum class ChainEnd { Stopped, End, Circle };

/// Calls `visit` on `start` and on each node that `next` leads to, until
/// `visit` returns true (`Stopped`), `next` yields a null node (`End`), or
/// the walk has gone round a circle (`Circle`). Circles are found as Brent
/// finds them: one remembered node moves up to the current one after 1, 2,
/// 4, ... steps, and meeting it again closes the circle, so a walk costs a
/// constant per node and visits a node of a circle at most a few times.
template <typename Node, typename Next, typename Visit>
ChainEnd walkChain(Node start, Next next, Visit visit) {
  Node mark = start;
  size_t steps = 0, stride = 1;
  for (Node node = start; node;) {
    if (visit(node))
      return ChainEnd::Stopped;
    node = next(node);
    if (node && node == mark)
      return ChainEnd::Circle;
    if (++steps == stride) {
      mark = node;
      stride *= 2;
      steps = 0;
    }
  }
  return ChainEnd::End;
}

} // namespace velk
} // namespace orvane

#endif // VELK_LIB_CHAINWALK_H
