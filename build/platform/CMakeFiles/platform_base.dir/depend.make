# Empty dependencies file for platform_base.
# This may be replaced when dependencies are built.
