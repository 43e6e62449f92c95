velk.module @branches(in %c : i1, in %a : !velk.l8, in %out : !velk.ref<l8>) {
  velk.procedure always {
    %x = velk.variable : <l8>
    cf.cond_br %c, ^then, ^join
  ^then:
    velk.blocking_assign %x, %a : l8
    cf.br ^join
  ^join:
    %0 = velk.read %x : <l8>
    velk.nonblocking_assign %out, %0 : l8
    velk.return
  }
}
