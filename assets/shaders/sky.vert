#include "whole_view.glsl"
