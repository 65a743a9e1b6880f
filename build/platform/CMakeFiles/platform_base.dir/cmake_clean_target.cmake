file(REMOVE_RECURSE
  "libplatform_base.a"
)
