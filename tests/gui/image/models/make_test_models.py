#!/usr/bin/python3
"""Tiny models with the background-removal model's contract, for the tests.

Each takes a float {1, 3, 1024, 1024} input and gives {1, 1, 1024, 1024} floats (small_output.onnx
gives fewer on purpose), so the expected masks can be worked out by hand:

  mix.onnx           R + G/4 + B/16, per pixel
  mix_anchored.onnx  the same with the first two outputs pinned to -1 and 2, so that the range of
                     the output is fixed and the mask shows the absolute input values
  constant.onnx      0 everywhere
  small_output.onnx  the mix averaged over 2 x 2 blocks: 512 x 512 values

Usage: make_test_models.py OUTPUT_DIR
"""
import pathlib
import sys

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

MIX = [1.0, 0.25, 0.0625]


def model(name, nodes, initializers, side):
    graph = helper.make_graph(
        nodes, name,
        # Names of our own: the program asks the session for them.
        [helper.make_tensor_value_info("picture", TensorProto.FLOAT, [1, 3, 1024, 1024])],
        [helper.make_tensor_value_info("foreground", TensorProto.FLOAT, [1, 1, side, side])],
        initializers)
    built = helper.make_model(graph, opset_imports=[helper.make_opsetid("", 13)])
    onnx.checker.check_model(built)
    return built


def weights(values):
    return numpy_helper.from_array(np.array(values, dtype=np.float32).reshape(1, 3, 1, 1), "weights")


def main():
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    mix = helper.make_node("Conv", ["picture", "weights"], ["foreground"])
    onnx.save(model("mix", [mix], [weights(MIX)], 1024), out / "mix.onnx")
    onnx.save(model("constant", [mix], [weights([0.0, 0.0, 0.0])], 1024), out / "constant.onnx")

    anchored = [
        helper.make_node("Conv", ["picture", "weights"], ["mixed"]),
        helper.make_node("ScatterND", ["mixed", "anchors", "anchor_values"], ["foreground"]),
    ]
    anchors = numpy_helper.from_array(np.array([[0, 0, 0, 0], [0, 0, 0, 1]], dtype=np.int64), "anchors")
    anchor_values = numpy_helper.from_array(np.array([-1.0, 2.0], dtype=np.float32), "anchor_values")
    onnx.save(model("mix_anchored", anchored, [weights(MIX), anchors, anchor_values], 1024),
              out / "mix_anchored.onnx")

    small = [
        helper.make_node("Conv", ["picture", "weights"], ["mixed"]),
        helper.make_node("AveragePool", ["mixed"], ["foreground"], kernel_shape=[2, 2], strides=[2, 2]),
    ]
    onnx.save(model("small_output", small, [weights(MIX)], 512), out / "small_output.onnx")


if __name__ == "__main__":
    main()
